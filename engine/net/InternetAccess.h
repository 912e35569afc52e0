#pragma once
// Whether the device has a way onto a network: an interface that is up and
// running, not the loopback, with an IPv4 or IPv6 address. It says nothing
// of whether a server answers; a request still can fail.

namespace engine {

class InternetAccess {
public:
    static bool Available();
};

}  // namespace engine
