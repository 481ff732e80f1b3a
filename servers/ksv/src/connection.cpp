#include "connection.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace ksv {

namespace {

// The kernel's hex spelling of an address in /proc/net/tcp (the bytes of each
// 32-bit word in host order); empty when `address` is no IP address.
std::string kernel_hex(const std::string & address, bool v6) {
    uint32_t words[4] = {};
    if (inet_pton(v6 ? AF_INET6 : AF_INET, address.c_str(), words) != 1) {
        return "";
    }
    std::string out;
    char word[9];
    for (int i = 0; i < (v6 ? 4 : 1); ++i) {
        std::snprintf(word, sizeof(word), "%08X", words[i]);
        out += word;
    }
    return out;
}

// The inode of the socket whose local port and remote address and port are the
// request's, from one of the kernel's TCP tables; empty when it holds none.
std::string socket_inode(const char * table, const httplib::Request & req, bool v6) {
    std::string remote = kernel_hex(req.remote_addr, v6);
    if (remote.empty() && v6) {
        remote = "0000000000000000FFFF0000" + kernel_hex(req.remote_addr, false);  // a mapped IPv4 peer
    }
    char ports[2][5];
    std::snprintf(ports[0], sizeof(ports[0]), "%04X", unsigned(req.local_port) & 0xffff);
    std::snprintf(ports[1], sizeof(ports[1]), "%04X", unsigned(req.remote_port) & 0xffff);
    std::ifstream in(table);
    std::string line;
    std::getline(in, line);  // the heading
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string slot, local, peer, skip, inode;
        fields >> slot >> local >> peer;
        for (int i = 0; i < 6; ++i) {
            fields >> skip;  // state, queues, timer, retransmits, uid, timeout
        }
        fields >> inode;
        if (local.size() > 5 && peer.size() > 5 && local.compare(local.size() - 4, 4, ports[0]) == 0 &&
            peer == remote + ":" + ports[1]) {
            return inode;
        }
    }
    return "";
}

}  // namespace

int request_socket(const httplib::Request & req) {
    std::string inode = socket_inode("/proc/self/net/tcp", req, false);
    if (inode.empty()) {
        inode = socket_inode("/proc/self/net/tcp6", req, true);
    }
    if (inode.empty()) {
        return -1;
    }
    // Our descriptor of that socket, found by its link name; no descriptor is touched.
    const std::string target = "socket:[" + inode + "]";
    DIR * fds = opendir("/proc/self/fd");
    if (!fds) {
        return -1;
    }
    int found = -1;
    char link[64];
    while (const dirent * entry = readdir(fds)) {
        const std::string path = std::string("/proc/self/fd/") + entry->d_name;
        const ssize_t n = readlink(path.c_str(), link, sizeof(link));
        if (n > 0 && std::string(link, size_t(n)) == target) {
            found = std::atoi(entry->d_name);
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
