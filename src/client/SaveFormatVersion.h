// Version constants of this program as the current save format records them.
#pragma once

constexpr int SAVE_VERSION = 92; // major version
constexpr int MINOR_VERSION = 1;
constexpr int BUILD_NUM = 332;
constexpr int SNAPSHOT_ID = 1;
constexpr int MOD_ID = 4;

// The largest uncompressed document a save may declare: 200 MiB less one byte.
constexpr unsigned MAX_SAVE_DOCUMENT_SIZE = 209715199;
