#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string url;
    // For the caller to tell its answers apart.
    std::string tag;
    // A longer body, or a slower answer, fails the request.
    size_t maxBodyBytes = 8 << 20;
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
};

struct HttpResponse {
    HttpRequest request;
    // A whole body came, with a status from 200 to 299. Otherwise the body is empty and `error` says why.
    bool succeeded = false;
    long status = 0;
    std::string body;
    std::string error;
};

// GET requests, each on a thread of its own. Only http and https are spoken, also after a redirect, and certificates
// are verified. Game thread only.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static HttpClient* getInstance();
    // Abandons the requests that are under way.
    ~HttpClient();

    // The callback runs once, on the game thread, in a later frame.
    void sendImmediate(HttpRequest request, Callback callback);

private:
    struct Transfer;

    HttpClient();
    void finish(Transfer* transfer);

    std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace engine
