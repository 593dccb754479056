# `header_check` compiles each of our headers alone in a source file of its own, so a header that leans on
# what its includer happened to include before it fails here. Not part of the default build.
set(checked_folders platform stagemap framework game editor tools tests bench fuzz)
set(header_sources "")
foreach(folder ${checked_folders})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  foreach(header ${found})
    set(source ${CMAKE_BINARY_DIR}/header_check/${header}.cpp)
    # Written only when it changes, so a new configure does not compile every header again.
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
    list(APPEND header_sources ${source})
  endforeach()
endforeach()

add_library(header_check OBJECT EXCLUDE_FROM_ALL ${header_sources})
target_include_directories(header_check PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(header_check PRIVATE project_warnings PkgConfig::SDL2 PkgConfig::SDL2_TTF PkgConfig::SDL2_MIXER
                                           PkgConfig::IMGUI GTest::gmock)
if(TUNNELIX_BENCH)
  target_link_libraries(header_check PRIVATE benchmark::benchmark)
endif()
