#pragma once

// The client connection behind a request, for routes that wait a long time
// before they write: the socket a request arrived on, and whether its client has
// closed its side, so that work for a departed client can be cancelled.

#include <httplib.h>

namespace ksv {

// The descriptor of the socket the request arrived on (its local and remote
// address and port); -1 when none is found.
int request_socket(const httplib::Request & req);

// Whether the client at the other end of `fd` has closed the connection; false for -1.
bool client_gone(int fd);

}  // namespace ksv
