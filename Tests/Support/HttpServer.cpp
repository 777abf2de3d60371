/*
 * Answers HTTP requests on loopback from replies that a test has prepared for each path. The
 * constructor is listening before its worker thread starts, so clients can connect as soon as it
 * returns. The test's thread sets replies and reads the request list while the worker looks
 * replies up and adds to that list, so one mutex guards both.
 */
#include "Tests/Support/HttpServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace {

std::string response(int status, const std::string& headers, const std::string& body) {
    return fmt::format("HTTP/1.0 {} X\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(), headers, body);
}

}  // namespace

HttpServer::HttpServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    setenv("no_proxy", "127.0.0.1", true);
    // No port is given, so the system picks a free one, which getsockname() reads back for the
    // address.
    sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof place;
    auto* const generic = reinterpret_cast<sockaddr*>(&place);
    if (bind(listener, generic, size) || listen(listener, SOMAXCONN) || getsockname(listener, generic, &size))
        std::abort();
    base = fmt::format("http://127.0.0.1:{}", ntohs(place.sin_port));

    worker = std::thread([this] {
        for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0; close(connection))
            answer(connection);
    });
}

HttpServer::~HttpServer() {
    // Wakes the worker from accept(), whose error ends its loop. The descriptor is closed only
    // after the join, while nothing uses it any more. A connection being answered holds up the
    // join until its client hangs up.
    shutdown(listener, SHUT_RDWR);
    worker.join();
    close(listener);
}

void HttpServer::serve(const std::string& path, const std::string& body, int status, const std::string& headers) {
    const std::lock_guard lock(mutex);
    responses[path] = response(status, headers, body);
}

void HttpServer::stall(const std::string& path) {
    const std::lock_guard lock(mutex);
    // Having an entry keeps the path from getting the 404 in answer().
    responses[path] = "";
}

std::vector<std::string> HttpServer::requests() const {
    const std::lock_guard lock(mutex);
    return requested;
}

void HttpServer::answer(int connection) {
    std::string request, method, path;
    char byte;
    while (!request.ends_with("\r\n\r\n") && read(connection, &byte, 1) == 1) request += byte;
    std::istringstream(request) >> method >> path;

    // Held only to note the path and copy the reply, so that a slow client does not block serve()
    // or requests().
    std::unique_lock lock(mutex);
    requested.push_back(path);
    const std::string reply = responses.contains(path) ? responses[path] : response(404, "", "not found");
    lock.unlock();

    send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    // The client hangs up first, when it has the body or has lost patience.
    recv(connection, &byte, 1, 0);
}
