/*
 * Drives the running transfers on one curl multi handle from a per-frame hook. Start adds a
 * request to active_, and Pump drops abandoned requests, lets curl work, refreshes progress,
 * collects what ended and only then delivers. A request leaves active_ by finishing, by Cancel, by
 * being abandoned or with the pump itself, and each way goes through Detach, which takes the easy
 * handle out of the multi handle before freeing it.
 */
#include "engine/net/HttpPump.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/loop/Application.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpTransfer.h"

namespace engine::net {
namespace {

CURLM* Multi(void* p) { return static_cast<CURLM*>(p); }

// The static runs curl's global initialisation once per process, however many pumps are created.
void GlobalInit() {
    static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!ok) Log::Write("Http: curl_global_init failed; every request will fail to connect");
}

}  // namespace

HttpPump::HttpPump(Application& app) : app_(app) {
    GlobalInit();
    multi_ = curl_multi_init();
    hook_ = app_.AddFrameHook(FramePhase::Network, [this] { Pump(); });
}

// The hook goes first because it captures this. The easy handles must leave the multi handle
// before it is cleaned up, so active_ is emptied before that. Callers may still hold these
// requests; with pump_ null and the outcome set, a later Cancel does nothing.
HttpPump::~HttpPump() {
    app_.RemoveFrameHook(hook_);
    for (auto& r : active_) {
        Detach(*r);
        r->listeners_.clear();
        r->result_.outcome = HttpOutcome::Cancelled;
    }
    active_.clear();
    cancelled_.clear();
    if (multi_) curl_multi_cleanup(Multi(multi_));
}

HttpPump& HttpPump::Current() { return Application::Current().Service<HttpPump>(); }

void HttpPump::Start(const std::shared_ptr<HttpRequest>& request) {
    HttpTransfer& t = *request->transfer_;
    // Without a multi handle the request takes the same failure path as a refused add.
    CURLMcode rc = multi_ ? curl_multi_add_handle(Multi(multi_), t.easy) : CURLM_BAD_HANDLE;
    if (rc != CURLM_OK) {
        // The easy handle never joined the multi handle, so it can be freed directly.
        request->transfer_.reset();
        request->result_.outcome = HttpOutcome::ConnectionFailed;
        request->result_.error = std::string("could not start the transfer: ") + curl_multi_strerror(rc);
        return;
    }
    request->pump_ = this;
    active_.push_back(request);
}

// An awaited request is kept in cancelled_ so that its tasks resume from the next Pump, not from
// inside Cancel. Without waiters the pump just lets go of it.
void HttpPump::OnCancelled(HttpRequest& request) {
    std::shared_ptr<HttpRequest> r = TakeActive(&request);
    if (!r) return;
    Detach(*r);
    if (!r->waiters_.empty()) cancelled_.push_back(std::move(r));
}

void HttpPump::Pump() {
    if (active_.empty() && cancelled_.empty()) return;
    DropAbandoned();
    // Cancelled requests are taken first, so their tasks resume before this frame's finished
    // transfers are delivered.
    std::vector<std::shared_ptr<HttpRequest>> finished = std::move(cancelled_);
    cancelled_.clear();
    if (!active_.empty()) {
        int running = 0;
        curl_multi_perform(Multi(multi_), &running);
        RefreshProgress();
        CollectFinished(finished);
    }
    // Delivery comes last, when active_ is no longer being walked: a callback may start or cancel
    // requests, which changes active_ and cancelled_. A request started here first moves in the
    // next Pump.
    for (auto& r : finished) r->Deliver();
}

void HttpPump::DropAbandoned() {
    // Only this pump holds it and no callback can still run: nobody will ever read the answer.
    std::erase_if(active_, [this](const std::shared_ptr<HttpRequest>& r) {
        // A count of 1 means that only active_ holds the request. A suspended task counts as a
        // holder, since its Awaiter keeps a shared_ptr.
        if (r.use_count() > 1 || r->HasListener()) return false;
        Detach(*r);
        r->listeners_.clear();
        r->result_.outcome = HttpOutcome::Cancelled;
        return true;
    });
}

void HttpPump::RefreshProgress() {
    for (auto& r : active_) {
        curl_off_t now = 0, total = -1;
        curl_easy_getinfo(r->transfer_->easy, CURLINFO_SIZE_DOWNLOAD_T, &now);
        curl_easy_getinfo(r->transfer_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        r->progress_.received = now;
        r->progress_.total = total;
    }
}

void HttpPump::CollectFinished(std::vector<std::shared_ptr<HttpRequest>>& finished) {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        const CURLcode code = msg->data.result;  // msg is gone once the handle is removed
        char* priv = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &priv);
        // The pointer is only compared with the entries of active_, not dereferenced, until a
        // match gives an owning reference.
        std::shared_ptr<HttpRequest> r = TakeActive(reinterpret_cast<HttpRequest*>(priv));
        if (!r) continue;
        HttpTransfer& t = *r->transfer_;
        HttpResult& res = r->result_;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &res.status);
        curl_off_t length = -1;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        res.contentLength = length;
        curl_off_t received = 0;
        curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
        r->progress_ = {received, length};
        res.body = std::move(t.body);
        res.headers = std::move(t.answerHeaders);
        // CURLE_OK says that the exchange completed, so a 404 is Answered with status 404. On
        // failure the status, headers and body received so far stay in the result.
        if (code == CURLE_OK) {
            res.outcome = HttpOutcome::Answered;
        } else {
            res.outcome = HttpOutcome::ConnectionFailed;
            // The error buffer is often more specific than the code's general text, but curl may
            // leave it empty.
            res.error = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
        }
        // Frees the easy handle and the HttpTransfer, so everything read from them must come
        // before this.
        Detach(*r);
        finished.push_back(std::move(r));
    }
}

std::shared_ptr<HttpRequest> HttpPump::TakeActive(const HttpRequest* request) {
    auto it = std::find_if(active_.begin(), active_.end(), [&](auto& r) { return r.get() == request; });
    if (it == active_.end()) return nullptr;
    // Moving the pointer out before the erase keeps the request alive when the list held the last
    // reference.
    std::shared_ptr<HttpRequest> r = std::move(*it);
    active_.erase(it);
    return r;
}

// Accepts a request whose transfer is already gone. Afterwards the request no longer refers to the
// pump.
void HttpPump::Detach(HttpRequest& request) {
    if (request.transfer_) curl_multi_remove_handle(Multi(multi_), request.transfer_->easy);
    request.transfer_.reset();
    request.pump_ = nullptr;
}

}  // namespace engine::net
