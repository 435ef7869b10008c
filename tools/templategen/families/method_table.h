#pragma once

#include <string_view>

// The measurement methods whose report chapters are built from five section templates each.
namespace templates::families {

struct MethodSection {
    std::string_view prefix;        // file prefix: CHDI, HS, ...
    std::string_view code;          // code inside the tokens: CD for CHDI, otherwise the prefix
    std::string_view heading;       // chapter heading in capitals
    std::string_view subheading;    // second line under the heading, empty for most methods
    std::string_view method_title;  // title of the numbered method section
    bool equipment_table = true;    // the host puts a table of the instruments in place of <xxAPARATURA>
};

// nullptr for an unknown prefix.
const MethodSection* FindMethodSection(std::string_view prefix);

}  // namespace templates::families
