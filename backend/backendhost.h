#pragma once

#include "backend/backend.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace zorv::backend {

// The backend projects served from one folder, each on its own SQLite file named after the
// project, created on first use.
class BackendHost {
public:
    // An empty folder keeps every project in memory.
    explicit BackendHost(std::string folder, BackendSettings settings = {});

    Backend& project(const std::string& projectId);
    // Limits the projects a peer may reach; an empty list allows every project.
    void setAllowedProjects(std::set<std::string> projects) { m_allowed = std::move(projects); }
    bool allows(const std::string& projectId) const {
        return m_allowed.empty() || m_allowed.count(projectId) > 0;
    }
    const BackendSettings& settings() const { return m_settings; }

    // A project id comes from configuration or from a peer: keep it to a plain file name.
    static std::string fileNameFor(const std::string& projectId);

private:
    std::string m_folder;
    BackendSettings m_settings;
    std::map<std::string, std::unique_ptr<Backend>> m_projects;
    std::set<std::string> m_allowed;
};

} // namespace zorv::backend
