# Read by cpack before it writes a package. Without these tools CPack would write a package that depends on none of the
# libraries that the program links, and that fails to start where they are missing.
foreach(tool dpkg-shlibdeps file)
    find_program(found_${tool} ${tool})
    if(NOT found_${tool})
        message(FATAL_ERROR "Cannot work out the package's dependencies without ${tool}: install dpkg-dev and file.")
    endif()
endforeach()
