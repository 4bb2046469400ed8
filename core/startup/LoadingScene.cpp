/*
 * Runs the game's start as a chain of callbacks: language, static data tables, the kind of login,
 * art assets, then either a login or the new player's steps. Each stage starts the next only when
 * it succeeds, so a stage that stops leaves the player on this scene. The preferences "loginType"
 * and "ComicsCompleted" decide whether the server must be asked about the account, and _data
 * collects the login request on the way. Callbacks that return to the scene hold a weak handle and
 * check it, because the scene may be gone by then.
 */
#include "core/startup/LoadingScene.h"
#include "core/hooks/AnswerHooks.h"

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <cctype>
#include <string>

#include "core/art/GraphicCollection.h"
#include "core/controller/GameController.h"
#include "core/controller/Metric.h"
#include "core/controller/Localisation.h"
#include "core/controller/SceneBuild.h"
#include "core/login/AccountPopups.h"
#include "core/login/LoginHandler.h"
#include "core/login/PopupPlayerName.h"
#include "core/login/PopupSelectHero.h"
#include "core/login/PopupSignup.h"
#include "core/net/IOManager.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"
#include "model/config/GameConfiguration.h"
#include "model/config/Preferences.h"
#include "model/player/Player.h"

namespace Kestrune {
namespace {

bool IsBlank(const std::string& text) {
    // True for an empty text as well. The cast is needed because isspace is undefined for negative
    // char values other than EOF.
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// Needs Player::_gameConfiguration to be set before the scene starts.
GameConfiguration& Config() { return *Player::_gameConfiguration; }

std::string SystemLanguageCode() {
    return GameConfiguration::LangConverter(engine::services::Services::Current().Device().SystemLanguage());
}

// The analytics sender of simple events.
void SendSimpleEvent(const std::string& name) {
    if (Metric* metric = GameController::Instance().metric.Get()) metric->SendSimpleEvent(name);
}

std::optional<LoginType> ReadLoginType(const std::string& name) {
    LoginType type{};
    // An unknown name counts as no stored type, so a damaged preference leads to a new PreLogin
    // request rather than a wrong login.
    if (name.empty() || !boost::describe::enum_from_string(name.c_str(), type)) return std::nullopt;
    return type;
}

// The second argument is the result for a value without a described name, in line with the FAST
// fallback in FirstStart.
std::string NameOf(LoginType type) { return boost::describe::enum_to_string(type, "FAST"); }

void StoreComicsCompleted() {
    engine::Prefs& prefs = Preferences::Current();
    prefs.SetString("ComicsCompleted", "true");
    prefs.Save();
}

}  // namespace

void LoadingScene::Start() {
    const DevicePlatform platform = Config().Device().Platform();
    // The engine has no fixed-DPI resolution factor: its canvases always scale to the screen.
    if (platform == DevicePlatform::IOS || platform == DevicePlatform::Android)
        engine::services::Services::Current().Device().SetKeepScreenAwake(true);
    _loginHandler = IOManager::Instance().LoginHandler();
    ChooseLanguage();
    StartStaticDataLoad();
}

void LoadingScene::ChooseLanguage() {
    std::string stored = Preferences::Current().GetString("localisation");
    Config().Localisation = IsBlank(stored) ? SystemLanguageCode() : stored;
    Localisation::Current().SetLanguage(Config().Localisation);
}

void LoadingScene::StartStaticDataLoad() {
    GameConfiguration& config = Config();
    config.LoadGameConfigurationAtRuntime();
    // Each download counts whether its table came in, so a failed one stops the start here.
    struct Tally {
        int received = 0;
        int unreadable = 0;
    };
    auto tally = std::make_shared<Tally>();
    // Emptied so that a second run does not queue the earlier downloads again.
    SceneData.clear();
    // Without a transport or getters the list stays empty, and OnStaticDataEnded treats zero
    // expected tables as a failure.
    if (GameConfiguration::staticDataTransport && !config.staticDataGetters.empty()) {
        for (auto request : config.StaticDataRequests()) {
            // The receiver is copied before it is replaced, because the wrapper calls it. Its
            // result is passed on, so the transport still learns whether the table was read.
            auto receive = request.receive;
            request.receive = [tally, receive](std::string_view body) {
                const bool read = receive(body);
                ++(read ? tally->received : tally->unreadable);
                return read;
            };
            SceneData.push_back([transport = GameConfiguration::staticDataTransport, request] { return transport(request); });
        }
    }
    const int expected = int(SceneData.size());
    engine::Ref<LoadingScene> self(this);
    // The flag from the loader is ignored; the tally decides. It is shared because the receivers
    // and this callback outlive the function.
    StartCoroutine(LoadSceneData([self, tally, expected](bool) {
        if (self) self->OnStaticDataEnded(tally->received, tally->unreadable, expected);
    }));
}

void LoadingScene::OnStaticDataEnded(int received, int unreadable, int expected) {
    // With 12 tables expected, 11 read and 1 unreadable, the start stops and the alert opens here.
    // With 11 read and none unreadable, one download never delivered a body, and only the log line
    // is written.
    if (expected == 0 || received < expected) {
        engine::Log::Write("Static data incomplete: " + std::to_string(received) + " of " + std::to_string(expected) +
                           " tables; start-up waits for a reconnect");
        // A table that did not read: the transport opened no alert for it.
        if (unreadable > 0 || expected == 0) IOManager::OpenStartOverAlert();
        return;
    }
    GameConfiguration& loaded = Config();
    // Runs only once every table is in, and before the flag that marks the data as loaded.
    loaded.StaticHandler();
    staticDataLoaded = true;
    engine::Log::Write("Static data loaded: " + std::to_string(loaded.cardTypes.size()) + " card types, " +
                       std::to_string(loaded.resouceTypes.size()) + " item types, " +
                       std::to_string(loaded.combos.size()) + " combos");
    engine::Ref<LoadingScene> self(this);
    FirstStart([self](bool isNew) {
        if (self) self->ContinueStart(isNew);
    });
}

void LoadingScene::FirstStart(std::function<void(bool)> isNewPlayer) {
    engine::Prefs& prefs = Preferences::Current();
    std::optional<LoginType> stored = ReadLoginType(prefs.GetString("loginType"));
    _loginType = stored.value_or(LoginType::FAST);
    engine::Log::Write("Login type " + NameOf(_loginType));
    _data = std::make_shared<LoginData>(std::nullopt, std::nullopt, _loginType);
    // Both preferences are needed to skip the request. A player who left before finishing the name
    // step has "loginType" but not "ComicsCompleted", so the server is asked again.
    if (stored && !prefs.GetString("ComicsCompleted").empty()) {
        isNewPlayer(false);
        return;
    }
    engine::Ref<LoadingScene> self(this);
    IOManager::Instance().SendNewRequest<PreLoginResponce>(
        "api/PreLogin", std::make_shared<PreLoginData>(),
        [self, isNewPlayer = std::move(isNewPlayer)](std::shared_ptr<PreLoginResponce> answer) {
            // Without an answer nothing continues from here: isNewPlayer is not called and no
            // assets are loaded.
            if (self && answer) self->OnPreLogin(*answer, isNewPlayer);
        });
}

void LoadingScene::OnPreLogin(const PreLoginResponce& answer, const std::function<void(bool)>& isNewPlayer) {
    engine::Prefs& prefs = Preferences::Current();
    const LoginType type = answer.HasAccount ? LoginType::FULL : LoginType::FAST;
    prefs.SetString("loginType", NameOf(type));
    // An account on the server counts as having seen the comics, so with both values saved the
    // next start goes past PreLogin.
    if (answer.HasAccount) prefs.SetString("ComicsCompleted", "true");
    prefs.Save();
    if (!answer.HasAccount) engine::Log::Write("FAST LOGIN SAVED IN PREFS");
    _loginType = type;
    _data->Type = type;
    // Only the request changes to FULL on this platform; the saved preference and _loginType keep
    // the type taken from the answer.
    if (Config().Device().Platform() == DevicePlatform::Facebook) _data->Type = LoginType::FULL;
    Config().Localisation = IsBlank(answer.Localization) ? SystemLanguageCode() : answer.Localization;
    // An account without a character still goes through the hero and name steps.
    isNewPlayer(!answer.HasCharacter);
}

void LoadingScene::ContinueStart(bool isNew) {
    if (engine::services::Services::Current().Device().GraphicsDeviceType() == "OpenGLES2")
        Config().SetCardEffects(false);
    GraphicCollection* graphics = GameController::Instance().graphics();
    if (!graphics) {
        engine::Log::Write("LoadingScene: no art collection on the game controller; start-up stops");
        return;
    }
    engine::Ref<LoadingScene> self(this);
    graphics->LoadGameAssets([self, isNew](bool) {
        engine::Log::Write("Loading assets complete!");
        if (!self) return;
        // A returning player logs in at once with the data FirstStart prepared. A new one is not
        // logged in until NameStep, after choosing a hero and a name.
        if (!isNew) {
            if (_loginHandler) _loginHandler->LoginSender(self->_data);
            return;
        }
        SendSimpleEvent("FirstTimeInGame");
        self->OpenPopup<PopupSelectHero>("PopupSelectHero", [self](PopupSelectHero* hero) {
            if (!hero) return;
            // The name popup waits for the hero popup to close, so the two steps come one after
            // the other.
            hero->onClosePopup.AddListener([self] {
                if (self) self->OpenPopupPlayerName();
            });
        });
    });
}

void LoadingScene::OpenPopupPlayerName() {
    engine::Ref<LoadingScene> self(this);
    OpenPopup<PopupPlayerName>("PopupPlayerName", [self](PopupPlayerName* popup) {
        if (!popup || !self) return;
        engine::Ref<PopupPlayerName> name(popup);
        if (popup->OkButton) {
            // Earlier listeners are dropped so that one click runs NameStep once.
            popup->OkButton->onClick.RemoveAllListeners();
            popup->OkButton->onClick.AddListener([self, name] {
                if (self && name) self->NameStep(name.Get());
            });
        }
        // Hidden so that this button offers no way past the name, which the login needs.
        if (popup->CloseButton) popup->CloseButton->gameObject()->SetActive(false);
        if (popup->SignUpButton) {
            popup->SignUpButton->onClick.RemoveAllListeners();
            popup->SignUpButton->onClick.AddListener([self, name] {
                if (self && name) self->SignUpStep(name.Get());
            });
            if (engine::GameObject* holder = AccountPopups::HolderOf(popup->SignUpButton.Get())) holder->SetActive(false);
        }
    });
}

void LoadingScene::NameStep(PopupPlayerName* popup) {
    const std::string name = popup->PlayerName ? popup->PlayerName->text() : std::string();
    if (!AccountPopups::IsNameAccepted(name)) {
        popup->ShowNameRefused();
        return;
    }
    if (!_loginHandler) return;
    // Set again here because _data may hold FULL from OnPreLogin or ComicsPlayer. The data object
    // must already exist; FirstStart and ComicsPlayer create it.
    _data->Type = LoginType::FAST;
    _data->PlayerName = name;
    // Read at the click, so it is the player's way at that moment, not when the popup opened.
    _data->PlayerWay = Player::Instance().playerWay;
    _data->newPlayer = true;
    engine::Ref<PopupPlayerName> shown(popup);
    _loginHandler->LoginSender(_data, [shown](bool success) {
        // A failure has had its reaction from the login handling; the popup stays for another try.
        if (!success) return;
        if (shown) shown->Close();
        // Saved only after a successful login; after a failure the flag is not written, so a
        // restart does not mistake the player for a finished one.
        StoreComicsCompleted();
        AnswerHooks::FirstStartTutor();
    });
}

void LoadingScene::SignUpStep(PopupPlayerName* popup) {
    engine::Log::Write("OPENSIGNUP");
    OpenPopup<PopupSignup>("PopupSignup", [](PopupSignup* signup) {
        if (signup) signup->signUpVariant = SignUpVariants::NewPlayer_to_NewAccount;
    });
    popup->Close();
}

void LoadingScene::ComicsPlayer() {
    _data = std::make_shared<LoginData>(std::nullopt, std::nullopt, LoginType::FULL);
    SendSimpleEvent("StartComics");
    // Loaded additively so that this scene stays alive beneath the comics and can open the name
    // popup when they end.
    GameController::Instance().LoadScene("Comics", engine::LoadSceneMode::Additive);
    engine::Ref<LoadingScene> self(this);
    Player::Instance().comicsComplete.AddListener([self] {
        SendSimpleEvent("CompleteComics");
        if (self) self->OpenPopupPlayerName();
        Player::Instance().comicsComplete.RemoveAllListeners();
    });
}

void LoadingScene::RegisterScene() {
    engine::SceneManager::Register("Loading", [](engine::Scene&) {
        SceneBuild::Frame frame;
        // BuildScene receives the frame by address, and the loading text is then placed on its
        // panel, so this order must stay.
        SceneBuild::BuildScene<LoadingScene>("LoadingScene", &frame);
        UiBuild::AddText(UiBuild::Child(frame.panel, "LoadingText", {0, 0}, {1200, 200}), "Loading...", 64);
    });
}

}  // namespace Kestrune
