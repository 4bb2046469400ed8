/*
 * Turns a GET, HEAD or form POST call into a configured curl easy handle and hands it to the pump,
 * which moves the data. The entry points meet in Make, which fills an HttpTransfer, moves it into
 * the request and starts it. While the transfer runs, curl calls OnBody and OnHeader with that
 * HttpTransfer as user data; they gather the answer there until the pump moves it into the result.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/net/HttpPump.h"
#include "engine/net/HttpTransfer.h"

namespace engine::net {
namespace {

// tolower is defined only for values an unsigned char can hold, hence the casts. The size check
// comes first because this form of std::equal would read past the end of a shorter b.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool HasHeader(const std::vector<HttpHeader>& headers, std::string_view name) {
    return std::any_of(headers.begin(), headers.end(), [&](const HttpHeader& h) { return SameName(h.name, name); });
}

// Returns a view into the same buffer, so the caller must copy it before the buffer goes. curl
// passes header lines with their line end, which is why CR and LF are cut at the back.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// curl hands over the body in pieces that are not zero-terminated. Returning any number other than
// size * count makes curl abort the transfer with a write error.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    static_cast<HttpTransfer*>(user)->body.append(data, size * count);
    return size * count;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<HttpTransfer*>(user);
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        t->answerHeaders.clear();  // a new answer begins (after an interim 1xx)
        return size * count;
    }
    // Splits at the first colon only: "X-Time: 10:30" gives the value "10:30". The blank line that
    // ends the headers has no colon and adds nothing.
    const size_t colon = line.find(':');
    if (colon != std::string_view::npos && colon > 0)
        t->answerHeaders.push_back({std::string(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1)))});
    return size * count;
}

void SetHeaders(HttpTransfer& t, const std::vector<HttpHeader>& headers, bool post) {
    for (const HttpHeader& h : headers) {
        if (SameName(h.name, "Accept-Encoding")) {
            // curl sends it itself then, and decodes the answer; in the list it would go twice.
            curl_easy_setopt(t.easy, CURLOPT_ACCEPT_ENCODING, h.value.c_str());
            continue;
        }
        // To curl "Name:" with nothing after it means leaving that header out, so an empty value
        // is written as "Name;", which sends the header with no value.
        const std::string line = h.value.empty() ? h.name + ";" : h.name + ": " + h.value;
        t.headers = curl_slist_append(t.headers, line.c_str());
    }
    // "Name:" removes a header curl would add on its own.
    if (!HasHeader(headers, "Accept")) t.headers = curl_slist_append(t.headers, "Accept:");
    if (post && !HasHeader(headers, "Expect")) t.headers = curl_slist_append(t.headers, "Expect:");
    // curl keeps only the pointer to this list, so the HttpTransfer owns it and frees it after the
    // easy handle.
    curl_easy_setopt(t.easy, CURLOPT_HTTPHEADER, t.headers);
}

void SetForm(HttpTransfer& t, const std::vector<FormSection>& sections) {
    t.mime = curl_mime_init(t.easy);
    for (const FormSection& s : sections) {
        curl_mimepart* part = curl_mime_addpart(t.mime);
        curl_mime_name(part, s.name.c_str());
        // curl copies the bytes, so the sections may go once the call returns. Passing the size
        // keeps zero bytes inside a section intact.
        curl_mime_data(part, s.bytes.data(), s.bytes.size());
        if (!s.contentType.empty()) curl_mime_type(part, s.contentType.c_str());
    }
    curl_easy_setopt(t.easy, CURLOPT_MIMEPOST, t.mime);
}

}  // namespace

std::shared_ptr<HttpRequest> Http::Post(const std::string& url, const std::vector<FormSection>& sections,
                                        const HttpOptions& options) {
    // The header list is empty here, so SetHeaders suppresses both Accept and Expect for a form.
    return Make(Method::Post, url, {}, options, &sections);
}

std::shared_ptr<HttpRequest> Http::Get(const std::string& url, const std::vector<HttpHeader>& headers,
                                       const HttpOptions& options) {
    return Make(Method::Get, url, headers, options, nullptr);
}

std::shared_ptr<HttpRequest> Http::Head(const std::string& url, const std::vector<HttpHeader>& headers,
                                        const HttpOptions& options) {
    return Make(Method::Head, url, headers, options, nullptr);
}

std::shared_ptr<HttpRequest> Http::Make(Method method, const std::string& url, const std::vector<HttpHeader>& headers,
                                        const HttpOptions& options, const std::vector<FormSection>* sections) {
    HttpPump& pump = HttpPump::Current();
    auto request = std::make_shared<HttpRequest>(HttpRequest::Passkey{}, url);
    auto t = std::make_unique<HttpTransfer>();
    t->easy = curl_easy_init();
    // The request is returned already ended: OnDone calls back at once and co_await does not
    // suspend.
    if (!t->easy) {
        request->result_.outcome = HttpOutcome::ConnectionFailed;
        request->result_.error = "could not create a curl handle";
        return request;
    }
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    // CollectFinished gets the request back through this raw pointer. It stays valid because the
    // pump's active_ list shares ownership while the transfer runs.
    curl_easy_setopt(e, CURLOPT_PRIVATE, request.get());
    // The error buffer and the callback user data point into the heap-allocated HttpTransfer, so
    // moving the unique_ptr into the request below leaves them valid.
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    // curl reads 0 as no limit, so tiny values are raised to 1 ms: 0.0004 s becomes 0.4, is cut to
    // 0, then raised to 1. 2.5 s gives 2500.
    if (options.timeoutSeconds > 0)
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, std::max(1L, long(options.timeoutSeconds * 1000.0)));
    if (method == Method::Post) {
        // curl resends a request by itself when a reused connection turns out dead before any
        // answer; for a POST the server may already have applied it. A connection of its own,
        // closed after, makes that a connection failure the caller sees instead.
        curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
    }
    if (method == Method::Head) curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    if (method == Method::Get) curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    SetHeaders(*t, headers, method == Method::Post);
    if (method == Method::Post) SetForm(*t, *sections);
    // Start reaches the easy handle through request->transfer_, so this move must come first.
    request->transfer_ = std::move(t);
    pump.Start(request);
    return request;
}

}  // namespace engine::net
