#pragma once

namespace steinfall {

// The system's request that the program end, which a desktop session sends every program when the
// user logs out or shuts down (SIGTERM). A signal handler may do next to nothing, so the request
// arrives as a byte on a descriptor that the event loop watches. POSIX only.
class SessionEnd {
public:
    // Readable once a request has come; the same descriptor for the whole run. From the first
    // call on, a request no longer ends the program at once.
    static int descriptor();
    // Empties the descriptor of the requests that came.
    static void takeRequests();
};

}  // namespace steinfall
