#pragma once

#include "location/host_services.h"

namespace location {

class Win32HostFiles : public HostFiles {
public:
    std::string OwnExecutableFolder() override;
    // Gives up after a few seconds on a path that does not answer.
    bool DirectoryExists(std::string_view path) override;
};

}  // namespace location
