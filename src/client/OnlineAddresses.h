// The program's addresses on the web, kept in one place.
#pragma once

// The project's own web site, shown where the program asks people to report faults.
constexpr const char *ProjectWebsite = "https://siltbox.example.org";

// The save server: the JSON and form-post API.
constexpr const char *SaveServerHost = "save.siltbox.example.org";
// The save server's static content: save data, thumbnails and avatars.
constexpr const char *StaticServerHost = "static.siltbox.example.org";
// The update host: notifications, the message of the day and newer versions.
constexpr const char *UpdateServerHost = "update.siltbox.example.org";

