// The one shape of error the decoders give: what kind of thing, its name, and
// why it could not be read.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Throws std::runtime_error("<kind> \"<name>\" is damaged: <why>").
[[noreturn]] inline void throwDamaged(std::string_view kind, std::string_view name,
                                      std::string_view why) {
    throw std::runtime_error(std::string(kind) + " \"" + std::string(name) +
                             "\" is damaged: " + std::string(why));
}

} // namespace engine
