#pragma once
// The game-server client: the only way the client talks to the game server. A screen builds a
// request record, names the endpoint path and the answer class T it expects, and gets the parsed
// answer in a callback, after the handling common to every answer. Static data comes through GET
// tasks; small JSON files of the data folder are read and written here too.
//
// One client per Application, on an object "IOManager" that lives across scene changes and also
// carries the login handler. Main loop only; any number of requests may be in flight, and their
// answers are handled in the order they arrive. No time-out, no automatic retry.
//
// A request never logs its body, its hash, the request salt or the session id.
#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/Reader.h"
#include "engine/json/Writer.h"
#include "engine/log/Log.h"
#include "engine/net/Http.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "records/BaseResponse.h"
#include "records/LoginRecords.h"
#include "records/RequestData.h"

namespace Kestrune {

class LoginHandler;

class IOManager : public engine::Behaviour {
public:
    // Receives the parsed answer, never null. A callback may be empty.
    template <class T>
    using Callback = std::function<void(std::shared_ptr<T>)>;

    // One POST: its multipart form, built empty, and the request salt used for its hash.
    struct Request {
        Request();
        std::vector<engine::net::FormSection> form;
        std::string salt;  // never travels and is never logged
    };

    // The single client; when there is none, creates an object "IOManager" with the client on it.
    static IOManager& Instance();
    // The login handler on the client's object (null only while no client was enabled yet).
    Kestrune::LoginHandler* LoginHandler() const;

    // Every endpoint path is appended to this exactly as written ("/api/..." gives a doubled slash).
    // Computed once per Application, when the class is first used: the configuration's server
    // address followed by its service path.
    static const std::string& server();
    static void SetServer(std::string fullAdress);

    // Starts the POST task on the client's object, with the spinner; it survives scene changes.
    // `onFailure` (may be empty) runs when the request ends without an answer for `callback` and
    // without a resend under way: nothing could be sent, or the answer does not read or carries
    // no boolean Success. A caller that disabled a screen for the request re-enables it there;
    // without it a failure that opens no alert (a client error status) leaves that screen locked.
    template <class T>
    void SendNewRequest(std::string controller, std::shared_ptr<RequestData> requestData, Callback<T> callback,
                        bool noHashValidation = false, std::function<void()> onFailure = {}) {
        StartCoroutine(PostTask<T>(std::move(controller), std::move(requestData), std::move(callback), true,
                                   noHashValidation, std::move(onFailure)));
    }
    // The same without the spinner (background refreshes).
    template <class T>
    void SendHiddenRequest(std::string controller, std::shared_ptr<RequestData> requestData, Callback<T> callback,
                           bool noHashValidation = false) {
        StartCoroutine(SendRequest<T>(std::move(controller), std::move(requestData), std::move(callback), false,
                                      noHashValidation));
    }
    // Builds the POST task without running it. The caller runs it (as a rule on its own screen);
    // when that object goes away the task is dropped, without callback, and its spinner goes too.
    // Order of work: spinner; write the record and post it; remove the spinner; on a connection
    // failure, or an HTTP error status when T has no common answer root, the reconnect alert and
    // the end; else the body read as T (whatever the HTTP status), a body that does not read
    // ending the request (at the server-fault alert unless the status is 4xx); the common
    // handling, where an answer without a boolean Success ends the same way; the callback.
    // `onFailure` as for SendNewRequest; it does not run when the task is dropped with its owner.
    template <class T>
    engine::Task SendRequest(std::string controller, std::shared_ptr<RequestData> requestData, Callback<T> callback,
                             bool showLoader = true, bool noHashValidation = false,
                             std::function<void()> onFailure = {}) {
        return PostTask<T>(std::move(controller), std::move(requestData), std::move(callback), showLoader,
                           noHashValidation, std::move(onFailure));
    }
    // Builds a GET task ("Accept-Encoding: deflate, gzip"); nothing is sent unless the caller runs
    // it. A connection failure or an HTTP error status is logged (endpoint, status, the transfer's
    // error text; never the body) and opens the GET alert; otherwise the body read
    // as T goes to the callback (not when it does not read), without common handling.
    template <class T>
    engine::Task SendGetRequest(std::string controller, Callback<T> callback) {
        return GetTask(std::move(controller), [callback = std::move(callback)](const std::string& body) {
            auto answer = LoadJSONString<T>(body);
            if (answer && callback) callback(std::move(answer));
        });
    }
    // Refreshes the player from "api/GetPlayer"; `instructions` (may be empty) then gets Success.
    void UpdatePlayerState(std::function<void(bool)> instructions = {});

    // Compact JSON of `value` written as of unspecified class, so it ends with "$type"; nothing
    // (with a log line) when the writer rejects it.
    template <class V>
    static std::optional<std::string> SerializeData(const V& value) {
        std::string error;
        auto text = engine::json::Write(value, {.indented = false, .typeMember = engine::json::TypeMember::Always},
                                        &error);
        if (!text) engine::Log::Write("IOManager: the record cannot be written: " + error);
        return text;
    }
    // `_object` as a JSON tree with T as its declared class ("$type" only where a real class
    // differs); nothing when the writer rejects it.
    template <class T>
    static std::optional<boost::json::value> SerializeString(const T& _object) {
        auto text = engine::json::Write(_object);
        if (!text) return std::nullopt;
        return boost::json::parse(*text);
    }
    // `json` read as T, or as a registered class derived from T that its "$type" names; a leading
    // byte-order mark is skipped, as in the static data and the local files. Null (with a log line
    // that shows no content) when the text is not JSON or does not fit T; null for null.
    template <class T>
    static std::shared_ptr<T> LoadJSONString(std::string_view json) {
        std::string error;
        auto read = engine::json::Read<std::shared_ptr<T>>(engine::json::StripByteOrderMark(json), &error);
        if (!read) {
            engine::Log::Write("IOManager: the text does not read as the class expected: " + error);
            return nullptr;
        }
        return std::move(*read);
    }

    // Data-folder file `directory`/`fileName` read as T (a byte-order mark skipped). Null when it
    // is missing, refused, not JSON or not a T: a damaged file reads as missing.
    template <class T>
    static std::shared_ptr<T> LoadJSONFile(const std::string& directory, const std::string& fileName) {
        auto text = ReadLocalFile(directory, fileName);
        if (!text) return nullptr;
        return LoadJSONString<T>(*text);
    }
    // Writes `value` with its "$type" as indented JSON, UTF-8 with byte-order mark and one line
    // end, replacing the file and creating `directory` when missing. False when the writer rejects
    // the value or the data folder refuses the path (both logged).
    template <class V>
    static bool SerializedDataToLocalFile(const std::string& directory, const std::string& fileName, const V& value) {
        std::string error;
        auto text = engine::json::Write(value, {.indented = true, .typeMember = engine::json::TypeMember::Always},
                                        &error);
        if (!text) {
            engine::Log::Write("IOManager: the local file record cannot be written: " + error);
            return false;
        }
        return WriteLocalFile(directory, fileName, engine::json::LocalFileText(*text));
    }

    // The common handlings, run on the answer in the step it arrives, before the caller's
    // callback: the player's state is refreshed and any battle the answer carries is asked for
    // before it; the popups they start appear after it, on the scene current now, and go with that
    // scene. False ends the request there (no popup, no refresh, no callback): Success is missing
    // or not a boolean text. A server error never stops them.
    bool ResponseHandlerBase(BaseResponse& baseResponse);
    bool BaseResponseHandlerOld(BaseResponseOld& baseResponse);
    // Their steps. The error popup ("PopUpOneButton"; nothing for an empty second-form error or
    // one that asks for a bottle); the rewards popup of ObtainedResources, which raises the stash
    // cards when shown; the bottle offers, level-up and VIP-up popups of the newer and the older
    // form; the older counters copied into the player's stats and resources, a counter that is not
    // a decimal integer being skipped with a log line.
    void ResponseErrorsHandler(const BaseResponse& baseResponse);
    void ObtainedRewardsHandler(const BaseResponse& baseResponse);
    void ActionHandler(const BaseResponse& baseResponse);
    void ActionHandlerOld(const BaseResponseOld& baseResponse);
    void PlayerStatUpdateHandler(const BaseResponseOld& baseResponse);
    void PlayerResourcesUpdateHandler(const BaseResponseOld& baseResponse);

    // The reconnect alert ("PopUpOneButton" on top, its button the only way on) for a failure
    // that only a new start mends: "Reconnect" reloads "Loading". There is one reconnect alert at a
    // time: a failed request, static-data download or bundle manifest joins the one that is up.
    // Its "Reconnect" reloads "Loading" when any failure that joined it asks for a new start, and
    // otherwise sends every request that joined it again, each with its own callback.
    static void OpenStartOverAlert();

    // "true"/"false" in any letter case, white space around ignored; nothing for any other text.
    static std::optional<bool> ReadBooleanText(std::string_view text);

    void OnEnable() override;

private:
    using BodyHandler = std::function<void(const std::string& body)>;
    struct ClassState;  // the class-wide values, per Application
    static ClassState& State();

    // The form of one POST; nothing when the record cannot be written.
    static std::optional<Request> BuildRequest(const RequestData& requestData, bool noHashValidation);
    // Step 6: which common handling the answer gets. False: the request ends here.
    bool HandleAnswer(BaseResponse* answer);
    template <class T>
    static bool PassHandling(T& answer) {
        BaseResponse* base = nullptr;
        if constexpr (std::is_base_of_v<BaseResponse, T>) {
            base = &answer;
        } else if constexpr (std::is_polymorphic_v<T>) {
            base = dynamic_cast<BaseResponse*>(&answer);
        }
        return Instance().HandleAnswer(base);
    }

    // The spinner of one request; removed when the request no longer needs it or is dropped.
    class Spinner {
    public:
        explicit Spinner(bool show);
        ~Spinner() { Hide(); }
        Spinner(const Spinner&) = delete;
        Spinner& operator=(const Spinner&) = delete;
        void Hide();

    private:
        engine::Ref<engine::GameObject> object_;
    };

    template <class T>
    static engine::Task PostTask(std::string controller, std::shared_ptr<RequestData> requestData, Callback<T> callback,
                                 bool showLoader, bool noHashValidation, std::function<void()> onFailure = {}) {
        Spinner spinner(showLoader);
        auto fail = [&onFailure] {
            if (onFailure) onFailure();
        };
        auto request = requestData ? BuildRequest(*requestData, noHashValidation) : std::nullopt;
        if (!request) {  // nothing is sent
            fail();
            co_return;
        }
        auto transfer = engine::net::Http::Post(server() + controller, request->form);
        const engine::net::HttpResult& result = co_await *transfer;
        spinner.Hide();
        if (result.cancelled()) co_return;
        // An answer without the common root has no Success to carry a failure: its error status does.
        constexpr bool rootless = !std::is_base_of_v<BaseResponse, T>;
        if (result.connectionFailed() || (rootless && result.status >= 400)) {
            OpenConnectionAlert(result.status, [controller, requestData, callback, onFailure] {
                // A second failure opens a new alert the same way; the caller's callbacks stay.
                Instance().SendNewRequest<T>(
                    controller, requestData,
                    [callback](std::shared_ptr<T> answer) {
                        CloseLoadingPopups();
                        if (callback) callback(std::move(answer));
                    },
                    false, onFailure);
            });
            co_return;
        }
        std::shared_ptr<T> answer = LoadJSONString<T>(result.body);
        if (!answer) {
            engine::Log::Write("IOManager: the answer of " + controller + " (status " + std::to_string(result.status) +
                               ") does not read as its record");
            // Else the player is left at the spinner. A client error status (an endpoint the server
            // does not know) still ends silently, as background refreshes expect.
            if (result.status < 400 || result.status >= 500) OpenBrokenAnswerAlert();
            fail();
            co_return;
        }
        if (!PassHandling(*answer)) {
            // No boolean Success: the same dead end for the player as a body that does not read.
            if (result.status < 400 || result.status >= 500) OpenBrokenAnswerAlert();
            fail();
            co_return;
        }
        if (callback) callback(std::move(answer));
    }
    static engine::Task GetTask(std::string controller, BodyHandler onBody);

    // The failure joins the reconnect alert: for a status of 500 or more "Reconnect" reloads
    // "Loading"; otherwise `resend` is among what it sends again.
    static void OpenConnectionAlert(long status, std::function<void()> resend);
    // A failed GET: "Reconnect" reloads "Loading".
    static void OpenGetAlert();
    // The server-fault alert of an answer that does not read: "Reconnect" reloads "Loading".
    static void OpenBrokenAnswerAlert();
    // Adds one failure to the reconnect alert, opening it when none is up.
    static void JoinReconnectAlert(bool serverFault, bool startOver, std::function<void()> resend);
    static void CloseLoadingPopups();

    static std::optional<std::string> ReadLocalFile(const std::string& directory, const std::string& fileName);
    static bool WriteLocalFile(const std::string& directory, const std::string& fileName, const std::string& text);
};

}  // namespace Kestrune
