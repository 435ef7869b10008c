#pragma once
// The wizard's services over Win32, made in one place for the program and its start-up probe. The
// form refers to them through `view`, so they must be made before the application that holds the
// form, and so outlive it.

#include "deploy/file_primitives_win32.h"
#include "deploy/safe_target_files.h"
#include "deploy/template_source_win32.h"
#include "location/folder_dialog_win32.h"
#include "location/host_files_win32.h"
#include "location/registry_win32.h"
#include "wizard/services.h"

namespace app {

struct Win32Services {
    location::Win32RegistryApi registry;
    location::Win32FolderDialog folder_dialog;
    location::Win32HostFiles host_files;
    deploy::Win32ResourceTemplates templates;
    deploy::Win32FilePrimitives file_primitives;
    deploy::SafeTargetFiles targets{file_primitives};
    wizard::Services view{registry, folder_dialog, host_files, templates, targets};
};

}  // namespace app
