#include "backend/backendhost.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace zorv::backend {

BackendHost::BackendHost(std::string folder, BackendSettings settings)
    : m_folder(std::move(folder))
    , m_settings(std::move(settings)) {}

std::string BackendHost::fileNameFor(const std::string& projectId) {
    std::string name;
    for (char c : projectId) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_';
        name += plain ? c : '_';
    }
    // Ids that had to be changed get a stable hash of the original, so two ids never share a file.
    if (name != projectId || name.empty()) {
        std::uint32_t hash = 2166136261u;
        for (unsigned char c : projectId)
            hash = (hash ^ c) * 16777619u;
        char suffix[10];
        std::snprintf(suffix, sizeof suffix, "-%08x", hash);
        name += suffix;
    }
    return name + ".sqlite";
}

Backend& BackendHost::project(const std::string& projectId) {
    auto it = m_projects.find(projectId);
    if (it == m_projects.end()) {
        const std::string path = m_folder.empty()
                                     ? std::string()
                                     : (std::filesystem::path(m_folder) / fileNameFor(projectId)).string();
        it = m_projects.emplace(projectId, std::make_unique<Backend>(path, m_settings)).first;
    }
    return *it->second;
}

} // namespace zorv::backend
