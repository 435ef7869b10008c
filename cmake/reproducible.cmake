# The shipped program must come out byte for byte the same from any clean build of one commit, wherever the tree
# and the build folder lie, so that anyone can rebuild a release and compare it with the published file.
# - Source and build paths that reach the program (__FILE__ in a check, a generated source's name) are written
#   relative to the tree and the build folder.
# - The linker leaves the PE time stamp at zero instead of the time of the build; it still computes the PE
#   checksum, now over a header that no longer changes.
add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=;-ffile-prefix-map=${PROJECT_BINARY_DIR}/=>")
add_link_options(-Wl,--no-insert-timestamp)
