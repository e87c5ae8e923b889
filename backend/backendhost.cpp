/*
 * Opens one Backend per project id on first request and keeps it for the host's life. The store
 * factory supplies each project's storage, and the installer then sets up the new backend before
 * it is handed out.
 */
#include "backend/backendhost.h"

#include "backend/backenddatabase.h"
#include "backend/inputchecks.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace zorv::backend {

BackendHost::BackendHost(std::string folder, BackendSettings settings)
    : BackendHost(
          [folder = std::move(folder)](const std::string& projectId) -> std::unique_ptr<Store> {
              // An empty folder passes on an empty path, which gives each project its own
              // in-memory database.
              const std::string path =
                  folder.empty() ? std::string()
                                 : (std::filesystem::path(folder) / fileNameFor(projectId)).string();
              return std::make_unique<BackendDatabase>(path);
          },
          std::move(settings)) {}

BackendHost::BackendHost(StoreFactory stores, BackendSettings settings)
    : m_stores(std::move(stores))
    , m_settings(std::move(settings)) {}

// An empty list of allowed ids admits every valid id. project() does not ask this itself.
bool BackendHost::allows(const std::string& projectId) const {
    if (!isValidId(projectId)) return false;
    return m_allowed.empty() || m_allowed.count(projectId) > 0;
}

std::string BackendHost::fileNameFor(const std::string& projectId) {
    std::string name;
    for (char c : projectId) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_';
        name += plain ? c : '_';
    }
    // Ids that had to be changed get a stable hash of the original, so two ids never share a file.
    if (name != projectId || name.empty()) {
        // Changing this hash would give altered ids new file names and leave their data behind.
        // "a.b" becomes "a_b-" plus eight hex digits, while "a_b" stays plain.
        std::uint32_t hash = 2166136261u;
        for (unsigned char c : projectId)
            hash = (hash ^ c) * 16777619u;
        // Dash, eight digits and the closing zero.
        char suffix[10];
        std::snprintf(suffix, sizeof suffix, "-%08x", hash);
        name += suffix;
    }
    return name + ".sqlite";
}

// Projects already open are set up at once, later ones in project().
void BackendHost::setInstaller(Installer installer) {
    m_installer = std::move(installer);
    if (m_installer)
        for (auto& [id, backend] : m_projects)
            m_installer(*backend);
}

Backend& BackendHost::project(const std::string& projectId) {
    auto it = m_projects.find(projectId);
    if (it == m_projects.end()) {
        auto backend = std::make_unique<Backend>(m_stores(projectId), m_settings);
        // Runs before the backend enters the map, so if it throws, the next request starts afresh.
        if (m_installer) m_installer(*backend);
        it = m_projects.emplace(projectId, std::move(backend)).first;
    }
    return *it->second;
}

} // namespace zorv::backend
