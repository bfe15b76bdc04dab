# Sources generated at build time.

# The built-in font: glyph pictures packed into the 2-bit glyph stream.
add_executable(siltbox_fontpack tools/fontpack/FontPack.cpp)
target_compile_options(siltbox_fontpack PRIVATE ${SILTBOX_WARNINGS})
set(SILTBOX_FONT_PICTURES ${CMAKE_CURRENT_SOURCE_DIR}/src/graphics/font/Glyphs.txt)
set(SILTBOX_FONT_HEADER ${CMAKE_CURRENT_BINARY_DIR}/generated/FontData.h)
add_custom_command(
  OUTPUT ${SILTBOX_FONT_HEADER}
  COMMAND siltbox_fontpack ${SILTBOX_FONT_PICTURES} ${SILTBOX_FONT_HEADER}
  DEPENDS siltbox_fontpack ${SILTBOX_FONT_PICTURES}
  COMMENT "Packing the built-in font")
target_sources(siltbox_core PRIVATE ${SILTBOX_FONT_HEADER})

# LuaSocket's helper script, taken from the installed package of the same version as
# the linked core and run by the interpreter at set-up, so that scripts never load it
# from the file system.
pkg_get_variable(SILTBOX_LUA_MODULE_DIR lua5.1 INSTALL_LMOD)
find_file(SILTBOX_LUASOCKET_HELPER socket.lua PATHS ${SILTBOX_LUA_MODULE_DIR} NO_DEFAULT_PATH REQUIRED)
set(SILTBOX_LUASOCKET_HEADER ${CMAKE_CURRENT_BINARY_DIR}/generated/LuaSocketHelper.h)
add_custom_command(
  OUTPUT ${SILTBOX_LUASOCKET_HEADER}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${SILTBOX_LUASOCKET_HELPER} -DOUTPUT=${SILTBOX_LUASOCKET_HEADER}
          -DNAME=luaSocketHelper -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/EmbedFile.cmake
  DEPENDS ${SILTBOX_LUASOCKET_HELPER} ${CMAKE_CURRENT_SOURCE_DIR}/cmake/EmbedFile.cmake
  COMMENT "Embedding LuaSocket's helper script")
target_sources(siltbox_core PRIVATE ${SILTBOX_LUASOCKET_HEADER})
