/*
 * Runs each request on its own thread and brings the answer back to the game thread.
 * sendImmediate() stores a Transfer and starts its worker, fetch() fills the response through
 * libcurl's callbacks, and finish() is then posted to the game thread to call back and drop the
 * Transfer. The list of transfers needs no lock, because workers never touch it.
 */
#include "Engine/net/HttpClient.h"

#include <curl/curl.h>

#include <thread>

#include "Engine/core/GameThread.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr char kProtocols[] = "http,https";

size_t onBody(char* bytes, size_t, size_t count, void* context) {
    auto& response = *static_cast<HttpResponse*>(context);
    // The body never exceeds the limit, so the subtraction cannot wrap, as adding the sizes could.
    // With a limit of 100 and 90 held, 20 more bytes are refused; returning less than count makes
    // libcurl abort.
    if (count > response.request.maxBodyBytes - response.body.size()) {
        response.error = "the body is too long";
        return 0;
    }
    response.body.append(bytes, count);
    return count;
}

// Anything but zero makes libcurl abort the transfer, so a stop takes effect while the worker is
// waiting for data.
int onProgress(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::stop_token*>(stop)->stop_requested();
}

void fetch(HttpResponse& response, std::stop_token stop) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), &curl_easy_cleanup);
    CURL* const curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, response.request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(response.request.timeout.count()));
    // Keeps libcurl from using signals for timeouts, which does not work with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response);
    // Without this libcurl would not call onProgress().
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);

    const CURLcode result = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    // An error status such as 404 is still CURLE_OK, so the status is tested by itself.
    response.succeeded = result == CURLE_OK && response.status / 100 == 2;
    if (response.succeeded) return;

    response.body.clear();
    // Keeps the reason onBody() gave; libcurl would only speak of a failed write.
    if (!response.error.empty()) return;
    response.error = result == CURLE_OK ? "status " + std::to_string(response.status) : curl_easy_strerror(result);
}

}  // namespace

// The worker touches only the response, so the callback and what it holds never leave the game thread.
struct HttpClient::Transfer {
    HttpResponse response;
    Callback callback;
    // Declared last and so destroyed first: its destructor asks for a stop and joins while the
    // response is still there.
    std::jthread worker;
};

HttpClient* HttpClient::getInstance() {
    static HttpClient instance;
    return &instance;
}

HttpClient::HttpClient() { curl_global_init(CURL_GLOBAL_DEFAULT); }

HttpClient::~HttpClient() {
    // Joins the workers first, as they must be out of libcurl before its cleanup.
    transfers.clear();
    curl_global_cleanup();
}

void HttpClient::sendImmediate(HttpRequest request, Callback callback) {
    // The pointer stays good while the list grows, since only the unique_ptr moves.
    Transfer* const transfer = transfers.emplace_back(std::make_unique<Transfer>()).get();
    transfer->response.request = std::move(request);
    transfer->callback = std::move(callback);

    // Started last, when the request is in place for the worker to read.
    transfer->worker = std::jthread([this, transfer](std::stop_token stop) {
        fetch(transfer->response, stop);
        if (!stop.stop_requested()) runOnGameThread([this, transfer] { finish(transfer); });
    });
}

void HttpClient::finish(Transfer* transfer) {
    // The worker may still be leaving its function after posting this call. Joining it first means
    // that nothing else uses the response during the callback or when the Transfer is erased.
    transfer->worker.join();
    if (transfer->callback) transfer->callback(transfer->response);
    // Looked up only now, because the callback may have sent another request and changed the list.
    std::erase_if(transfers, [&](const auto& held) { return held.get() == transfer; });
}

}  // namespace engine
