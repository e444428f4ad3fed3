#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Material.h"

namespace engine {

class Runtime;

// The materials of the content folder, each read once and kept by path. A
// material file is one object:
//   {"shader": "ui/outline", "properties": {"_Outline": 0, "_OutlineColor": [1, 1, 1, 1]}}
// where a number is a float property and a list of three or four numbers a
// colour. A missing or faulty file gives one warning naming the file and
// the fault, and no material. Reached as runtime.service<MaterialLibrary>().
class MaterialLibrary {
public:
    explicit MaterialLibrary(Runtime& runtime);
    explicit MaterialLibrary(std::filesystem::path contentRoot);

    // The authored material; null when missing or faulty. Callers that set
    // properties take a copy.
    std::shared_ptr<const Material> material(const std::string& contentPath);

private:
    std::shared_ptr<const Material> read(const std::string& contentPath) const;

    std::filesystem::path root_;
    std::map<std::string, std::shared_ptr<const Material>, std::less<>> materials_;
};

} // namespace engine
