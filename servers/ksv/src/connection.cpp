#include "connection.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace ksv {

namespace {

struct Endpoint {
    std::string address;
    int port = -1;
};

Endpoint endpoint_of(const sockaddr_storage & addr) {
    char text[INET6_ADDRSTRLEN] = {};
    if (addr.ss_family == AF_INET) {
        const auto & in = reinterpret_cast<const sockaddr_in &>(addr);
        inet_ntop(AF_INET, &in.sin_addr, text, sizeof(text));
        return {text, ntohs(in.sin_port)};
    }
    if (addr.ss_family == AF_INET6) {
        const auto & in = reinterpret_cast<const sockaddr_in6 &>(addr);
        inet_ntop(AF_INET6, &in.sin6_addr, text, sizeof(text));
        return {text, ntohs(in.sin6_port)};
    }
    return {};
}

bool is_connection(int fd, const httplib::Request & req) {
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISSOCK(st.st_mode)) {
        return false;
    }
    sockaddr_storage local = {};
    sockaddr_storage peer = {};
    socklen_t local_size = sizeof(local);
    socklen_t peer_size = sizeof(peer);
    if (getsockname(fd, reinterpret_cast<sockaddr *>(&local), &local_size) != 0 ||
        getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &peer_size) != 0) {
        return false;
    }
    const Endpoint here = endpoint_of(local);
    const Endpoint there = endpoint_of(peer);
    return here.port == req.local_port && there.port == req.remote_port && there.address == req.remote_addr;
}

}  // namespace

int request_socket(const httplib::Request & req) {
    DIR * fds = opendir("/proc/self/fd");
    if (!fds) {
        return -1;
    }
    int found = -1;
    while (const dirent * entry = readdir(fds)) {
        char * end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end != entry->d_name && *end == '\0' && fd != dirfd(fds) && is_connection(int(fd), req)) {
            found = int(fd);
            break;
        }
    }
    closedir(fds);
    return found;
}

bool client_gone(int fd) {
    if (fd < 0) {
        return false;
    }
    pollfd p = {fd, POLLRDHUP, 0};
    return poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

}  // namespace ksv
