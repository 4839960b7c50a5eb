#include "platform/SessionEnd.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace steinfall {

namespace {
std::array<int, 2> requestPipe{-1, -1};

// Writes one byte and leaves errno as it found it, as a signal handler must; a full pipe already
// tells of a request.
void noteRequest(int) {
    const int saved = errno;
    const char request = 1;
    [[maybe_unused]] const ssize_t written = ::write(requestPipe[1], &request, 1);
    errno = saved;
}

std::array<int, 2> openRequestPipe() {
    std::array<int, 2> ends{-1, -1};
    if (::pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return ends;
    requestPipe = ends;
    struct sigaction action {};
    action.sa_handler = noteRequest;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    return ends;
}
}  // namespace

int SessionEnd::descriptor() {
    static const std::array<int, 2> ends = openRequestPipe();
    return ends[0];
}

void SessionEnd::takeRequests() {
    std::array<char, 64> requests{};
    while (::read(descriptor(), requests.data(), requests.size()) > 0) {
    }
}

}  // namespace steinfall
