#include "core/net/IOManager.h"

#include <cctype>

#include "core/controller/GameController.h"
#include "core/login/LoginHandler.h"
#include "core/popups/OneButtonAlert.h"
#include "core/popups/PopupLoading.h"
#include "engine/crypto/Md5.h"
#include "engine/loop/Application.h"
#include "engine/object/Persistent.h"
#include "engine/storage/DataFolder.h"
#include "model/config/ClientSettings.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"

namespace Kestrune {
namespace {

constexpr const char* kDataContentType = "application/json; encoding=utf-8";
constexpr const char* kHashContentType = "text/plain; encoding=utf-8";
constexpr const char* kNoConnectionText = "Cannot connect to server... Please try reconnect.";
constexpr const char* kServerFaultText = "Something went wrong... Please reconnect and try again later.";

void ReloadLoading() { GameController::Instance().LoadScene("Loading"); }

engine::DataFolder LocalFolder() { return engine::DataFolder(ClientSettings::Current().dataDir); }

std::filesystem::path LocalPath(const std::string& directory, const std::string& fileName) {
    // An absolute or escaping name is refused by the data folder.
    return std::filesystem::path(directory) / fileName;
}

// The configuration's event refresh goes through this client; installed once, before main.
[[maybe_unused]] const bool kEventRequestsInstalled = [] {
    auto& requests = GameConfiguration::eventRequests();
    requests.showEvents = [](std::function<void(std::shared_ptr<ShowEventsResponse>)> done) {
        IOManager::Instance().SendHiddenRequest<ShowEventsResponse>("/api/ShowEvents", std::make_shared<SimpleData>(),
                                                                    std::move(done));
    };
    requests.showRegions = [](std::function<void(std::shared_ptr<ShowRegionsResponse>)> done) {
        IOManager::Instance().SendNewRequest<ShowRegionsResponse>("/api/ShowRegions", std::make_shared<SimpleData>(),
                                                                  std::move(done));
    };
    return true;
}();

}  // namespace

// Class-wide, but per Application: each start (and each test) computes its own address.
struct IOManager::ClassState {
    ClassState() {
        const GameConfiguration& config = *Player::_gameConfiguration;
        server = config.serverAddress() + config.defaultServer;
        // The configuration's static-data downloads go through this client's GET.
        GameConfiguration::staticDataTransport = [](const GameConfiguration::StaticDataRequest& request) {
            return GetTask(request.endpoint, [receive = request.receive](const std::string& body) { receive(body); });
        };
    }
    std::string server;
    engine::Ref<Kestrune::LoginHandler> loginHandler;
    // What the reconnect alert's button does; kept until it is pressed, since the alert may still
    // be opening when the next failure comes.
    struct Reconnect {
        std::vector<std::function<void()>> resends;
        bool startOver = false;
        bool serverFault = false;  // the server-fault text, else the no-connection one
        engine::Ref<PopupOneButton> shown;
        bool wasShown = false;
    } reconnect;
};

IOManager::ClassState& IOManager::State() { return engine::Application::Current().Service<ClassState>(); }

IOManager::Request::Request() : salt(ClientSettings::Current().requestSalt) {}

IOManager& IOManager::Instance() {
    State();  // the address first: it is read from the settings of this moment
    return engine::Persistent<IOManager>::Current("IOManager");
}

Kestrune::LoginHandler* IOManager::LoginHandler() const { return State().loginHandler.Get(); }

const std::string& IOManager::server() { return State().server; }

void IOManager::SetServer(std::string fullAdress) { State().server = std::move(fullAdress); }

void IOManager::OnEnable() {
    ClassState& state = State();
    engine::Persistent<IOManager>::Claim(this);
    engine::DontDestroyOnLoad(gameObject());
    if (!state.loginHandler) {
        Kestrune::LoginHandler* handler = GetComponent<Kestrune::LoginHandler>();
        state.loginHandler = handler ? handler : gameObject()->AddComponent<Kestrune::LoginHandler>();
    }
}

std::optional<IOManager::Request> IOManager::BuildRequest(const RequestData& requestData, bool noHashValidation) {
    auto json = SerializeData(requestData);
    if (!json) return std::nullopt;
    Request request;
    // The hash covers exactly the text sent: escaped JSON, salt appended, never trimmed.
    std::string hash = noHashValidation ? std::string() : engine::crypto::Md5Hex(*json + request.salt);
    request.form.push_back({"data", kDataContentType, std::move(*json)});
    if (!noHashValidation) request.form.push_back({"hash", kHashContentType, std::move(hash)});
    return request;
}

bool IOManager::HandleAnswer(BaseResponse* answer) {
    if (auto* old = dynamic_cast<BaseResponseOld*>(answer)) return BaseResponseHandlerOld(*old);
    if (Kestrune::LoginHandler* handler = LoginHandler()) handler->HandleResponse(dynamic_cast<LoginResponse*>(answer));
    if (answer != nullptr) return ResponseHandlerBase(*answer);
    return true;
}

std::optional<bool> IOManager::ReadBooleanText(std::string_view text) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    auto is = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
        return true;
    };
    if (is("true")) return true;
    if (is("false")) return false;
    return std::nullopt;
}

void IOManager::UpdatePlayerState(std::function<void(bool)> instructions) {
    SendNewRequest<EmptyResponse>("api/GetPlayer", std::make_shared<SimpleData>(),
                                  [instructions = std::move(instructions)](std::shared_ptr<EmptyResponse> answer) {
                                      if (!instructions) return;
                                      if (auto success = ReadBooleanText(answer->Success)) instructions(*success);
                                  });
}

engine::Task IOManager::GetTask(std::string controller, BodyHandler onBody) {
    auto transfer = engine::net::Http::Get(server() + controller, {{"Accept-Encoding", "deflate, gzip"}});
    const engine::net::HttpResult& result = co_await *transfer;
    if (result.cancelled()) co_return;
    if (result.connectionFailed() || result.status >= 400) {
        // What went wrong, never the body: a failed download must be traceable from the log.
        engine::Log::Write("IOManager: GET " + controller + " failed, status " + std::to_string(result.status) +
                           (result.error.empty() ? "" : ", " + result.error));
        OpenGetAlert();
        co_return;
    }
    onBody(result.body);
}

std::optional<std::string> IOManager::ReadLocalFile(const std::string& directory, const std::string& fileName) {
    return LocalFolder().ReadText(LocalPath(directory, fileName));
}

bool IOManager::WriteLocalFile(const std::string& directory, const std::string& fileName, const std::string& text) {
    return LocalFolder().WriteText(LocalPath(directory, fileName), text);
}

IOManager::Spinner::Spinner(bool show) {
    if (show) object_ = GameController::Instance().ShowLoader();
}

void IOManager::Spinner::Hide() {
    if (engine::GameObject* spinner = object_.Get()) engine::Object::Destroy(spinner);
    object_ = nullptr;
}

void IOManager::OpenConnectionAlert(long status, std::function<void()> resend) {
    const bool serverFault = status >= 500;
    JoinReconnectAlert(serverFault, serverFault, serverFault ? nullptr : std::move(resend));
}

void IOManager::OpenGetAlert() { JoinReconnectAlert(false, true, nullptr); }

void IOManager::OpenBrokenAnswerAlert() { JoinReconnectAlert(true, true, nullptr); }

void IOManager::OpenStartOverAlert() { JoinReconnectAlert(false, true, nullptr); }

void IOManager::JoinReconnectAlert(bool serverFault, bool startOver, std::function<void()> resend) {
    ClassState::Reconnect& state = State().reconnect;
    if (state.wasShown && !state.shown) {
        // Its scene went without a press: whatever replaced it began anew, the requests still wait.
        state = {.resends = std::move(state.resends)};
    }
    if (resend) state.resends.push_back(std::move(resend));
    state.startOver = state.startOver || startOver;
    state.serverFault = state.serverFault || serverFault;
    auto text = [&state] { return state.serverFault ? kServerFaultText : kNoConnectionText; };
    if (PopupOneButton* up = state.shown.Get(); up && !up->IsClosed()) {
        if (up->Message) up->Message->SetText(GameController::Instance().GetTranslate(text()));
        return;
    }
    BaseScene* scene = GameController::Instance().scene();
    if (!scene) {
        engine::Log::Write("IOManager: no current scene to show the reconnect alert on");
        return;
    }
    // The alert is the only way on: a scene that switched its canvas off for the request (the
    // trip board while it rolls) shows it again, or the opening would wait under it for ever.
    if (engine::Canvas* canvas = scene->GetCanvas(); canvas && !canvas->gameObject()->activeSelf())
        canvas->gameObject()->SetActive(true);
    // While an opening waits, later failures ask again; the framework drops the duplicates.
    auto setUp = [](PopupOneButton& alert) {
        ClassState::Reconnect& now = State().reconnect;
        PopupOneButton* up = now.shown.Get();
        const bool pending = now.startOver || !now.resends.empty();
        if ((up && !up->IsClosed()) || !pending) {
            alert.Close();  // an opening that came after its failures were already dealt with
            return;
        }
        now.shown = &alert;
        now.wasShown = true;
        // The text of the failures that joined while it was opening.
        if (alert.Message) alert.Message->SetText(GameController::Instance().GetTranslate(
                               now.serverFault ? kServerFaultText : kNoConnectionText));
    };
    auto onReconnect = [](PopupOneButton& alert) {
        ClassState::Reconnect& now = State().reconnect;
        if (now.shown.Get() != &alert) return;
        std::vector<std::function<void()>> resends = std::move(now.resends);
        const bool startOver = now.startOver;
        now = {};
        if (startOver) {
            ReloadLoading();
            alert.Close();
            return;
        }
        alert.Close();
        for (auto& again : resends) again();
    };
    OpenOneButtonAlert(*scene, "PopUpOneButton", {.message = text(), .buttonText = "Reconnect"}, onReconnect,
                       {.translate = true, .moveToTop = true, .replaceListeners = true, .hideExit = true,
                        .setUp = setUp});
}

void IOManager::CloseLoadingPopups() {
    for (PopupLoading* loading : engine::FindObjectsOfType<PopupLoading>())
        if (!loading->IsClosed()) loading->Close();
}

}  // namespace Kestrune

