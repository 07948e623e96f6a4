#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/base/Lifetime.h"

/// The process's implementation of each platform interface. The program installs the desktop's; a test may install its
/// own.
namespace Platform {

namespace Detail {

template <class Interface>
inline std::shared_ptr<Interface> installed;

} // namespace Detail

/// Until the end of the run.
template <class Interface>
void Install(std::shared_ptr<Interface> implementation) {
    static const Engine::Lifetime::Enrolment fresh([] { Detail::installed<Interface>.reset(); });
    Detail::installed<Interface> = std::move(implementation);
}

/// The one installed now, for a holder that keeps it. Throws when none has been installed.
template <class Interface>
std::shared_ptr<Interface> Shared() {
    if (!Detail::installed<Interface>) {
        throw std::logic_error(std::string("No platform service is installed for ") + typeid(Interface).name());
    }
    return Detail::installed<Interface>;
}

/// Throws when none has been installed. Something that listens to it keeps it with `Shared` instead, so that a later
/// installation leaves it with the one that it listens to.
template <class Interface>
Interface& Current() {
    return *Shared<Interface>();
}

} // namespace Platform
