#pragma once

#include "backend/backend.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace zorv::backend {

// The backend projects of one server or game: each on its own store (a SQLite file named after the
// project in a folder, or what the store factory makes), created on first use.
class BackendHost {
public:
    using StoreFactory = std::function<std::unique_ptr<Store>(const std::string& projectId)>;
    // Registers a new project's functions and rules (the same list on every host).
    using Installer = std::function<void(Backend&)>;

    // An empty folder keeps every project in memory.
    explicit BackendHost(std::string folder, BackendSettings settings = {});
    BackendHost(StoreFactory stores, BackendSettings settings = {});

    // Project ids are ids (see isValidId); callers check allows() first for ids from outside.
    Backend& project(const std::string& projectId);
    // Limits the projects a peer may reach; an empty list allows every valid project id (the
    // embedded backend, which only the game itself reaches).
    void setAllowedProjects(std::set<std::string> projects) { m_allowed = std::move(projects); }
    bool allows(const std::string& projectId) const;
    const std::set<std::string>& allowedProjects() const { return m_allowed; }
    // Runs on every project opened from now on, and at once on those already open.
    void setInstaller(Installer installer);
    const BackendSettings& settings() const { return m_settings; }
    // The projects opened so far.
    const std::map<std::string, std::unique_ptr<Backend>>& projects() const { return m_projects; }

    // A project id comes from configuration or from a peer: keep it to a plain file name.
    static std::string fileNameFor(const std::string& projectId);

private:
    StoreFactory m_stores;
    BackendSettings m_settings;
    std::map<std::string, std::unique_ptr<Backend>> m_projects;
    std::set<std::string> m_allowed;
    Installer m_installer;
};

} // namespace zorv::backend
