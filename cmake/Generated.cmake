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
