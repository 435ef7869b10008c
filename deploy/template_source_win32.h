#pragma once
// Templates read straight from the program's own RCDATA resources.

#include "deploy/template_source.h"

namespace deploy {

class Win32ResourceTemplates : public TemplateSource {
public:
    std::unique_ptr<TemplateStream> Open(std::string_view resource_name) override;
};

}  // namespace deploy
