/*
 * Sends requests to servers on the same machine and checks what arrives, on which thread, and that
 * failures carry a reason but no body. The tests go through one helper that plays frames until the
 * answer is there.
 */
#include "Engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

#include "Tests/Support/HttpServer.h"
#include "Tests/Support/Program.h"
#include "Tests/Support/Stage.h"
#include "Tests/Support/TempFolder.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// The callback writes to locals of this function, which works because the function does not return
// before the answer has come. There is no limit of its own here: a request that was never answered
// would keep it looping.
HttpResponse get(Stage& stage, HttpRequest request) {
    std::optional<HttpResponse> answer;
    HttpClient::getInstance()->sendImmediate(request, [&, game = std::this_thread::get_id()](const auto& response) {
        EXPECT_EQ(std::this_thread::get_id(), game);
        answer = response;
    });
    for (; !answer; std::this_thread::sleep_for(1ms)) stage.frames();
    return *answer;
}

TEST(HttpClient, FollowsARedirectAndDeliversTheBytesOnTheGameThread) {
    Stage stage;
    HttpServer server;
    // The length is given because the zero byte would otherwise end the string after one
    // character.
    const std::string bytes("a\0\xff", 3);
    server.serve("/old", "moved", 302, "Location: /new\r\n");
    server.serve("/new", bytes);

    const HttpResponse response = get(stage, {.url = server.address() + "/old", .tag = "image"});
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.body, bytes);
    EXPECT_EQ(response.request.tag, "image");
}

TEST(HttpClient, FailsWithAReasonAndNoBody) {
    Stage stage;
    HttpServer server;
    const TempFolder folder;
    // The file exists, so a failure cannot come from a missing file. It is asked for both directly
    // and by way of a redirect.
    const std::string localFile = "file://" + folder.write("private", "private");
    // One byte more than the limit of 100 set below.
    server.serve("/long", std::string(101, 'x'));
    server.serve("/to-file", "", 302, "Location: " + localFile + "\r\n");
    server.serve("/loop", "", 302, "Location: /loop\r\n");
    server.serve("/error", "sorry", 500);
    server.stall("/stall");

    std::vector<std::string> urls{localFile, ""};
    for (const char* path : {"/long", "/to-file", "/loop", "/error", "/stall"}) urls.push_back(server.address() + path);
    for (const std::string& url : urls) {
        const HttpResponse response = get(stage, {.url = url, .maxBodyBytes = 100, .timeout = 500ms});
        EXPECT_FALSE(response.succeeded) << url;
        // Even the "sorry" that came with the status 500 is held back.
        EXPECT_EQ(response.body, "") << url;
        EXPECT_NE(response.error, "") << url;
    }
}

TEST(HttpClient, RefusesACertificateThatNobodyVouchesFor) {
    Stage stage;
    const TempFolder folder;
    // Keeps a proxy set in the environment from taking the request in place of this server.
    setenv("no_proxy", "127.0.0.1", true);
    // The certificate is for the right address, and the server would answer. It ends after one connection.
    const Program::Setup inFolder{.folder = folder.path(), .patience = std::chrono::seconds(30)};
    const auto [made, said] = runProgram({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj",
                                          "/CN=127.0.0.1", "-keyout", "key", "-out", "cert"},
                                         {.folder = folder.path(), .joinErrors = true});
    ASSERT_EQ(made, 0) << said;
    // Port 0 lets the system pick a free one, so the real number has to be read from the server's
    // output.
    Program server(
        {"openssl", "s_server", "-key", "key", "-cert", "cert", "-www", "-naccept", "1", "-accept", "127.0.0.1:0"},
        inFolder);
    int port = 0;
    // Ends at the first line that names a port, or when there are no more lines, which leaves 0
    // for the check below.
    for (std::optional<std::string> line; port == 0 && (line = server.readLine());)
        std::sscanf(line->c_str(), "ACCEPT 127.0.0.1:%d", &port);
    ASSERT_NE(port, 0);

    const HttpResponse response = get(stage, {.url = "https://127.0.0.1:" + std::to_string(port) + "/"});
    EXPECT_FALSE(response.succeeded);
    // The reason must name the certificate, or a server that could not be reached would pass as
    // well.
    EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
}

}  // namespace
