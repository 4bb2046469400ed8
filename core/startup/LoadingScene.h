#pragma once
// The entry scene "Loading": starts the client and is loaded again whenever it must start over.
// When it starts it keeps the screen awake, takes the game-server client's login handler,
// chooses the language, runs the nine static-data downloads in parallel behind the loading
// indicator and pairs shards with their card types; then it decides whether the player is
// returning (from the stored login type, else by asking "api/PreLogin"), loads the content
// bundles, and either logs the returning player in (the login handler then loads "City") or
// walks a new player through the hero choice and the name popup to a first device login and the
// tutorial, which loads "City". Each step starts from the previous one's callback. Main loop only.
//
// Start-up never goes on without the static data: when a download fails, the scene stays under
// the transport's GET alert, whose "Reconnect" loads "Loading" again.
#include <functional>
#include <memory>

#include "core/controller/BaseScene.h"
#include "engine/object/Ref.h"
#include "records/LoginRecords.h"

class PopupPlayerName;

namespace Kestrune {

class LoginHandler;

class LoadingScene : public BaseScene {
public:
    // The game-server client's login handler, taken when the scene starts.
    static inline engine::Ref<Kestrune::LoginHandler> _loginHandler;
    std::shared_ptr<LoginData> _data;  // the login record of this start
    LoginType _loginType = LoginType::FAST;

    // True once every static-data download has ended with its table read.
    bool staticDataLoaded = false;

    void Start() override;

    // Decides returning or new player and calls back once: from the stored "loginType" when it
    // names a type and "ComicsCompleted" is not empty, else from the "api/PreLogin" answer (which
    // also stores the login type it implies). No call back when "api/PreLogin" fails: the
    // transport's reconnect alert takes over.
    void FirstStart(std::function<void(bool isNewPlayer)> isNewPlayer);
    // The name popup of a new player: OK checks the name (4 characters or more) and logs in as a
    // new device player; sign-up is out of reach here.
    void OpenPopupPlayerName();
    // The intro comics on top of this scene, then the name popup. Not part of the start sequence.
    void ComicsPlayer();

    static void RegisterScene();  // registers the scene "Loading"

private:
    void ChooseLanguage();
    void StartStaticDataLoad();
    void OnStaticDataEnded(int received, int unreadable, int expected);
    void OnPreLogin(const PreLoginResponce& answer, const std::function<void(bool)>& isNewPlayer);
    void ContinueStart(bool isNew);
    void NameStep(PopupPlayerName* popup);
    void SignUpStep(PopupPlayerName* popup);
};

}  // namespace Kestrune
