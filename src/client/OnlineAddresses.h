// The program's addresses on the web, kept in one place.
#pragma once

// The project's own web site, shown where the program asks people to report faults.
constexpr const char *ProjectWebsite = "https://siltbox.example.org";
