/*
 * Hands fmt an argument list built at run time, where a value's position becomes its number: the
 * values red and blue turn "{1}, {0}" into "blue, red".
 */
#include "core/game/text/composite_format.h"

#include <fmt/args.h>
#include <fmt/format.h>

namespace game {

std::string CompositeFormat(std::string_view format, const std::vector<std::string>& values) {
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const std::string& value : values) arguments.push_back(value);
    return fmt::vformat(format, arguments);
}

}  // namespace game
