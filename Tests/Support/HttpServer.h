#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A small HTTP server on loopback, which answers one request at a time for as long as it lives.
class HttpServer {
public:
    HttpServer();
    ~HttpServer();

    // Scheme, host and port, with no slash at the end.
    const std::string& address() const { return base; }

    // Any other path gets 404. Each of `headers` ends with CR LF.
    void serve(const std::string& path, const std::string& body, int status = 200, const std::string& headers = "");
    // Takes requests for the path and never answers them.
    void stall(const std::string& path);

    // The paths asked for so far.
    std::vector<std::string> requests() const;

private:
    void answer(int connection);

    int listener;
    std::string base;
    mutable std::mutex mutex;
    std::map<std::string, std::string> responses;
    std::vector<std::string> requested;
    std::thread worker;
};
