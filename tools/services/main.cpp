// Serves the local services over real HTTP, to this machine only. Prints its address once it listens.

#include <chrono>
#include <mutex>

#include <fmt/core.h>
#include <httplib.h>

#include "engine/content/Resources.h"
#include "engine/system/Arguments.h"
#include "platform/local/LocalServices.h"

using namespace lumen;

namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr int defaultPort = 8470;
// 16 MiB; the library refuses a larger body before the handler sees it.
constexpr size_t largestRequest = 16 << 20;

DateTime MachineUtcNow() {
    return DateTime::UnixEpoch().AddSeconds(
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count());
}

int Serve(const Arguments& arguments) {
    LocalServices services(arguments.Text("--state").value_or("lumenstay-services"),
                           Resources::DefaultFolder(), MachineUtcNow);
    httplib::Server server;
    server.set_payload_max_length(largestRequest);
    server.set_tcp_nodelay(true);
    // The library's default would let a second server share the port.
    server.set_socket_options([](socket_t socket) {
        // With this option a restarted server can take its port again at once, while a port that
        // another server listens on stays refused.
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    int port = arguments.Number("--port").value_or(defaultPort);
    // Port 0 lets the system choose a free one. Either way, port ends up as the real number, or -1
    // if binding failed.
    port = port == 0 ? server.bind_to_any_port(loopback) : server.bind_to_port(loopback, port) ? port : -1;
    if (port < 0) throw std::runtime_error("Cannot listen on that port");
    const std::string origin = fmt::format("http://{}:{}", loopback, port);

    std::mutex oneAtATime;
    const auto handle = [&](const httplib::Request& request, httplib::Response& response) {
        // The library answers requests on several threads, and this lock lets the services see
        // them one by one.
        const std::lock_guard lock(oneAtATime);
        // The request's target has only the path and query, so the origin is put in front to make
        // a full address.
        const HttpResponse answer = services.Handle({request.method,
                                                     origin + request.target,
                                                     {request.headers.begin(), request.headers.end()},
                                                     request.body});
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType);
    };
    server.Get(".*", handle).Post(".*", handle).Put(".*", handle).Delete(".*", handle);

    fmt::print("{}\n", origin);
    // Output to a pipe is buffered and the next call blocks, so without the flush a program
    // waiting for the address would not get it.
    std::fflush(stdout);
    return server.listen_after_bind() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Serve(Arguments({argv + 1, argv + argc}, "[--port N] [--state DIR]"));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
