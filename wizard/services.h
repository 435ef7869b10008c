#pragma once
// The system services the wizard's pages use; the program passes the Windows ones, the tests
// pass fakes.

#include "deploy/target_files.h"
#include "deploy/template_source.h"
#include "location/host_services.h"
#include "location/registry.h"

namespace wizard {

struct Services {
    location::RegistryApi& registry;
    location::FolderDialog& folder_dialog;
    location::HostFiles& host_files;
    deploy::TemplateSource& templates;
    deploy::TargetFiles& targets;
};

}  // namespace wizard
