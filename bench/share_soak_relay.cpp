// The distance of the share soak (scripts/share-soak.sh --latency): a TCP relay between a share
// client and its server on this computer that delays each direction of every connection, as a
// server far away over a VPN or a busy wireless network would.
//
//   share_soak_relay <listen port> <target port> <delay ms each way>
//
// Listens on 127.0.0.1:<listen port>; each connection made to it gets its own connection to
// 127.0.0.1:<target port>. What is read from one side at time t is written to the other at
// t + delay, in the order it came, however much it is (no limit on the throughput besides the
// delay, only on what waits in memory: 64 MiB each way). A side that ends its sending has the
// other side's sending ended at the same delay. The relay ends on SIGTERM or SIGINT, and by
// itself when the process that started it is gone.
#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <list>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr size_t readSize = 256 * 1024;
constexpr size_t heldMax = 64 * 1024 * 1024;  // per direction
constexpr long long parentLookUs = 200'000;

long long nowUs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1'000'000LL + ts.tv_nsec / 1000;
}

void tune(int fd)
{
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);  // no wait for more bytes on top of the delay
}

sockaddr_in loopback(int port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

struct Chunk {
    long long due;  // when it may be written
    std::string bytes;
    size_t written = 0;
};

// One direction of a connection: what was read from `from` and waits for its time to go to `to`.
struct Direction {
    Direction(int source, int sink) : from(source), to(sink) {}
    int from, to;
    std::deque<Chunk> held;
    size_t heldBytes = 0;
    long long endDue = -1;  // `from` ended its sending: `to`'s sending ends at this time
    bool ended = false;     // and so it did

    bool mayRead() const { return endDue < 0 && heldBytes < heldMax; }
    bool dueNow(long long now) const { return !held.empty() && held.front().due <= now; }
    long long nextDue() const
    {
        if (!held.empty()) return held.front().due;
        return endDue >= 0 && !ended ? endDue : -1;
    }
    // Reads what `from` has; false when the connection broke.
    bool read(long long now, long long delayUs)
    {
        static char buffer[readSize];
        const ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n > 0) {
            heldBytes += size_t(n);
            held.push_back({now + delayUs, std::string(buffer, size_t(n))});
        } else if (n == 0) {
            endDue = now + delayUs;
        } else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            return false;
        }
        return true;
    }
    // Writes what is due; false when the connection broke.
    bool write(long long now)
    {
        while (dueNow(now)) {
            Chunk& c = held.front();
            const ssize_t n = ::write(to, c.bytes.data() + c.written, c.bytes.size() - c.written);
            if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
            c.written += size_t(n);
            if (c.written < c.bytes.size()) return true;
            heldBytes -= c.bytes.size();
            held.pop_front();
        }
        if (held.empty() && endDue >= 0 && endDue <= now && !ended) {
            ::shutdown(to, SHUT_WR);
            ended = true;
        }
        return true;
    }
};

struct Connection {
    int client, server;
    Direction up, down;  // client to server, server to client
    Connection(int c, int s) : client(c), server(s), up(c, s), down(s, c) {}
    bool finished() const { return up.ended && down.ended; }
    void close()
    {
        ::close(client);
        ::close(server);
    }
};

volatile sig_atomic_t stopRequested = 0;
void requestStop(int) { stopRequested = 1; }
}

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: share_soak_relay <listen port> <target port> <delay ms each way>\n");
        return 2;
    }
    const int listenPort = std::atoi(argv[1]), targetPort = std::atoi(argv[2]);
    const long long delayUs = (long long)(std::strtod(argv[3], nullptr) * 1000);
    const pid_t parent = ::getppid();
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGTERM, requestStop);
    std::signal(SIGINT, requestStop);

    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    const sockaddr_in here = loopback(listenPort);
    if (listener < 0 || ::bind(listener, reinterpret_cast<const sockaddr*>(&here), sizeof here) != 0 || ::listen(listener, 64) != 0) {
        std::fprintf(stderr, "share_soak_relay: cannot listen on 127.0.0.1:%d: %s\n", listenPort, std::strerror(errno));
        return 1;
    }
    std::fprintf(stderr, "share_soak_relay: 127.0.0.1:%d to 127.0.0.1:%d, %.1f ms each way\n", listenPort, targetPort, delayUs / 1000.0);

    std::list<Connection> connections;
    long long nextParentLook = nowUs() + parentLookUs;
    int made = 0;
    while (!stopRequested) {
        long long now = nowUs();
        if (now >= nextParentLook) {
            if (::getppid() != parent) break;
            nextParentLook = now + parentLookUs;
        }
        // What to wait for: new connections, bytes to read, sides ready for what is due.
        std::vector<pollfd> fds{{listener, POLLIN, 0}};
        std::vector<Direction*> owners{nullptr};
        long long wake = nextParentLook;
        for (Connection& c : connections)
            for (Direction* d : {&c.up, &c.down}) {
                if (d->mayRead()) {
                    fds.push_back({d->from, POLLIN, 0});
                    owners.push_back(d);
                }
                if (d->dueNow(now)) {
                    fds.push_back({d->to, POLLOUT, 0});
                    owners.push_back(d);
                } else if (const long long due = d->nextDue(); due >= 0 && due < wake) {
                    wake = due;
                }
            }
        const int timeoutMs = int(std::max(0LL, (wake - now + 999) / 1000));
        if (::poll(fds.data(), fds.size(), timeoutMs) < 0 && errno != EINTR) break;
        now = nowUs();

        if (fds[0].revents & POLLIN) {
            const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            const int server = client < 0 ? -1 : ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const sockaddr_in there = loopback(targetPort);
            if (server >= 0 && ::connect(server, reinterpret_cast<const sockaddr*>(&there), sizeof there) == 0) {
                tune(client);
                tune(server);
                connections.emplace_back(client, server);
                ++made;
            } else {
                if (client >= 0) std::fprintf(stderr, "share_soak_relay: no connection to port %d: %s\n", targetPort, std::strerror(errno));
                if (server >= 0) ::close(server);
                if (client >= 0) ::close(client);
            }
        }
        std::vector<Direction*> broken;
        for (size_t i = 1; i < fds.size(); ++i) {
            Direction* d = owners[i];
            if (fds[i].events == POLLIN && (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) && !d->read(now, delayUs)) broken.push_back(d);
        }
        for (Connection& c : connections)
            for (Direction* d : {&c.up, &c.down})
                if (!d->write(now)) broken.push_back(d);
        for (auto it = connections.begin(); it != connections.end();) {
            bool gone = it->finished();
            for (Direction* d : broken) gone = gone || d == &it->up || d == &it->down;
            if (!gone) {
                ++it;
                continue;
            }
            it->close();
            it = connections.erase(it);
        }
    }
    for (Connection& c : connections) c.close();
    std::fprintf(stderr, "share_soak_relay: ended after %d connections\n", made);
    return 0;
}
