#pragma once
// The curl side of one running HttpRequest (internal to engine/net).
#include <curl/curl.h>

#include <string>
#include <vector>

#include "engine/net/HttpTypes.h"

namespace engine::net {

struct HttpTransfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    std::string body;
    std::vector<HttpHeader> answerHeaders;
    char errorText[CURL_ERROR_SIZE] = {};

    HttpTransfer() = default;
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    // The easy handle must already be out of its multi handle.
    ~HttpTransfer() {
        if (easy) curl_easy_cleanup(easy);
        if (mime) curl_mime_free(mime);
        if (headers) curl_slist_free_all(headers);
    }
};

}  // namespace engine::net
