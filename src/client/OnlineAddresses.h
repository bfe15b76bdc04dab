// The program's addresses on the web, kept in one place. They are settings rather than
// constants so that a test can point the program at servers of its own; change them only
// before the requests that read them start.
#pragma once

#include <string>

// The project's own web site, shown where the program asks people to report faults.
inline std::string ProjectWebsite = "https://siltbox.example.org";

// The save server: the JSON and form-post API.
inline std::string SaveServerHost = "save.siltbox.example.org";
// The save server's web pages (forum threads and the like), scheme included.
inline std::string SaveServerWebAddress = "https://save.siltbox.example.org";
// The save server's static content: save data, thumbnails and avatars.
inline std::string StaticServerHost = "static.siltbox.example.org";
// The update host: notifications, the message of the day and newer versions.
inline std::string UpdateServerHost = "update.siltbox.example.org";
// The script host that sbx.getscript downloads scripts from (plain HTTP).
inline std::string ScriptServerHost = "scripts.siltbox.example.org";
