// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/FileIo.h"
#include "core/store/MeetingTemplate.h"

#include <string>
#include <vector>

namespace qul {

// The templates of one folder, one readable file a template, named after the template.
class TemplateLibrary {
public:
    // The folder is made when the first template is saved.
    explicit TemplateLibrary(std::string folder, FileSink& sink = DefaultFileSink());

    // $XDG_DATA_HOME (or ~/.local/share) + "/quillory/templates"; empty when neither is set.
    static std::string DefaultFolder();
    // The file name of a template: the name with what a file name cannot hold, and "%", as
    // "%XX", so that two names never share a file. Any other character, Greek or Chinese
    // as well, is kept, so that the folder reads as the list of names.
    static std::string FileName(const std::string& name);

    const std::string& Folder() const { return m_folder; }
    // The names of the templates, sorted, as their file names give them: a damaged file is
    // listed, so that it can be deleted, and says what is wrong when it is loaded.
    std::vector<std::string> Names() const;
    bool Exists(const std::string& name) const;
    // Throws TemplateError for a template that is not there or a damaged file.
    MeetingTemplate Load(const std::string& name) const;
    // Writes the template under its name, replacing one of that name. Throws FileError.
    void Save(const MeetingTemplate& t);
    // Throws TemplateError when `to` is taken or `from` is missing, FileError when a file
    // cannot be written or removed.
    void Rename(const std::string& from, const std::string& to);
    // Throws TemplateError when there is no such template, FileError when it cannot go.
    void Remove(const std::string& name);

private:
    std::string PathOf(const std::string& name) const;

    std::string m_folder;
    FileSink& m_sink;
};

} // namespace qul
