#pragma once
// HTTP client of the engine: libcurl's multi interface, run by HttpPump in the Network phase of
// each frame (no threads of its own).
//
//   auto req = Http::Post(url, {{"data", "application/json; encoding=utf-8", json}});
//   const HttpResult& r = co_await *req;              // inside a task, or
//   req->OnDone([](const HttpResult& r) { ... }, this);  // a callback, skipped once `this` is gone
//
// What goes on the wire is what the caller gives: no headers but the caller's (curl adds Host and,
// for a form, Content-Type and Content-Length; its default Accept and "Expect: 100-continue" are
// suppressed), no time-out unless HttpOptions sets one, no retry, no redirect following, TLS peer
// and host verification always on. A POST goes on a new connection that is closed after it, so a
// dead kept-alive connection can never make curl send it twice; GET and HEAD reuse connections. A caller's "Accept-Encoding" header is sent once, as given, and
// the answer is decoded (gzip, deflate).
// Each call starts the transfer at once (it moves from the next Network phase on) and returns its
// handle; see HttpRequest for delivery and for what happens when nobody holds it any more.
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpTypes.h"

namespace engine::net {

class Http {
public:
    // POST of a multipart form with the sections in this order.
    static std::shared_ptr<HttpRequest> Post(const std::string& url, const std::vector<FormSection>& sections,
                                             const HttpOptions& options = {});
    static std::shared_ptr<HttpRequest> Get(const std::string& url, const std::vector<HttpHeader>& headers = {},
                                            const HttpOptions& options = {});
    // HEAD: no body; the size is the result's contentLength (64-bit; -1 without the header).
    static std::shared_ptr<HttpRequest> Head(const std::string& url, const std::vector<HttpHeader>& headers = {},
                                             const HttpOptions& options = {});

private:
    enum class Method { Post, Get, Head };
    static std::shared_ptr<HttpRequest> Make(Method method, const std::string& url,
                                             const std::vector<HttpHeader>& headers, const HttpOptions& options,
                                             const std::vector<FormSection>* sections);
};

}  // namespace engine::net
