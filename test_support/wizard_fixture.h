#pragma once
// The whole wizard form over fake services, on screen as far as the form logic can tell.

#include <gtest/gtest.h>

#include "deploy/template_manifest.h"
#include "forms/application.h"
#include "host/layout.h"
#include "location/host_folder.h"
#include "test_support/fakes.h"
#include "wizard/unit1.h"

namespace test_support {

struct WizardHarness {
    MemoryRegistry registry;
    ScriptedFolderDialog dialog;
    FakeHostFiles files;
    MemoryTemplates templates;
    RecordingTargets targets;
    RecordingErrorBox error_box;
    wizard::Services services{registry, dialog, files, templates, targets};
    forms::Application app{error_box};
    wizard::TForm1* form = nullptr;

    WizardHarness() {
        for (const auto& entry : deploy::TemplateManifest()) {
            templates.contents[std::string(entry.resource_name)] = "{\\rtf1 " + std::string(entry.resource_name) + "}";
        }
    }

    // Start-up as the program does it: title, form built and created, then shown.
    wizard::TForm1& Start() {
        app.SetTitle("Instalator");
        form = &app.CreateForm<wizard::TForm1>(services);
        form->MarkShown();
        return *form;
    }

    // A host installed in folder (its SZABLONY folder there) and registered.
    void SetLocation(const std::string& folder, std::uint32_t type = location::kRegSz) {
        files.directories.insert(host::TemplatesFolderOf(folder));
        SetRegistryValue(folder, type);
    }
    // The registry's value alone, whatever it names.
    void SetRegistryValue(const std::string& folder, std::uint32_t type = location::kRegSz) {
        registry.SetValue(location::RegistryRoot::kCurrentUser, "ArSorvanik", "Lokalizacja",
                          {type, MemoryRegistry::Utf16(folder)});
    }
};

struct WizardFixture : ::testing::Test, WizardHarness {};

}  // namespace test_support
