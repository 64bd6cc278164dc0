# Runs at install time. Models shrink to about a third when compressed, and the engine reads them either way.

file(GLOB_RECURSE models RELATIVE "${baked}" "${baked}/*.glb")
foreach(model IN LISTS models)
    set(installed "${CMAKE_INSTALL_PREFIX}/${destination}/${model}.zst")
    message(STATUS "Installing: $ENV{DESTDIR}${installed}")
    file(ARCHIVE_CREATE OUTPUT "$ENV{DESTDIR}${installed}" PATHS "${baked}/${model}" FORMAT raw
         COMPRESSION Zstd COMPRESSION_LEVEL 9)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${installed}")
endforeach()
