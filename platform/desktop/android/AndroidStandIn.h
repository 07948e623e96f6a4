#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/IAndroid.h"

namespace Platform::Desktop {

/// An Android object that answers from a table. A field is a member that is called without arguments.
class AndroidStandIn : public IAndroidObject {
public:
    using Member = std::function<AndroidValue(const AndroidArguments&)>;
    using Members = std::map<std::string, Member, std::less<>>;

    [[nodiscard]] static AndroidObject With(Members members) {
        return std::make_shared<AndroidStandIn>(std::move(members));
    }

    /// A member that always gives `value`.
    [[nodiscard]] static Member Answer(AndroidValue value = {}) {
        return [value = std::move(value)](const AndroidArguments&) { return value; };
    }

    explicit AndroidStandIn(Members members) : members(std::move(members)) {}

    AndroidValue Call(std::string_view method, const AndroidArguments& arguments) override {
        const auto found = members.find(method);
        if (found == members.end()) {
            throw std::invalid_argument("No such Android member: " + std::string(method));
        }
        return found->second(arguments);
    }

    AndroidValue Get(std::string_view field) override { return Call(field, {}); }

private:
    Members members;
};

} // namespace Platform::Desktop
