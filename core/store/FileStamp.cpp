// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/FileStamp.h"

#include "core/store/FileIo.h"
#include "core/store/MeetingFiles.h"

#include <algorithm>
#include <dirent.h>
#include <string_view>
#include <sys/stat.h>

namespace qul {

// stat follows links; a missing or non-regular path gives a stamp with only the name, exists false
// and every other field at its default.
FileStamp StampOf(const std::string& path, std::string name)
{
    FileStamp stamp{std::move(name)};
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return stamp;
    stamp.exists = true;
    stamp.size = st.st_size;
    stamp.inode = st.st_ino;
    stamp.modifiedNs = TimeNs(st.st_mtim);
    stamp.changedNs = TimeNs(st.st_ctim);
    return stamp;
}

std::vector<FileStamp> ScanMeetingFiles(const std::string& dir)
{
    std::vector<FileStamp> files;
    DIR* folder = ::opendir(dir.c_str());
    // A folder that cannot be opened reads as an empty one.
    if (!folder)
        return files;
    // readdir gives no particular order, hence the sort below.
    while (const dirent* e = ::readdir(folder)) {
        std::string_view name(e->d_name);
        // Entries whose type is unknown pass here; StampOf's regular-file check then marks them.
        if (!name.ends_with(kMeetingFile.extension) || e->d_type == DT_DIR)
            continue;
        files.push_back(StampOf(JoinPath(dir, std::string(name)), std::string(name)));
    }
    ::closedir(folder);
    // Sorted names make "the later file wins" for duplicate keys repeatable.
    std::sort(files.begin(), files.end(),
              [](const FileStamp& a, const FileStamp& b) { return a.name < b.name; });
    return files;
}

} // namespace qul
