#pragma once

#include "location/host_services.h"

namespace location {

class Win32HostFiles : public HostFiles {
public:
    std::string OwnExecutableFolder() override;
    bool DirectoryExists(std::string_view path) override;
};

}  // namespace location
