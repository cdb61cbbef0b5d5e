# Sets `result` to the C++ sources below a folder.
function(glob_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Declares a folder as one layer of the game library. The remaining arguments are what it may use.
function(add_layer name folder)
    glob_sources(sources ${folder})
    if(sources)
        add_library(${name} OBJECT ${sources})
        target_link_libraries(${name} PUBLIC ${ARGN})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARGN})
    endif()
endfunction()

# The protocol's header takes seconds to compile, so the targets that speak it share one precompiled copy.
function(use_protocol_header)
    foreach(target ${ARGN})
        get_target_property(type ${target} TYPE)
        if(TARGET protocol_header AND NOT type STREQUAL "INTERFACE_LIBRARY")
            target_precompile_headers(${target} REUSE_FROM protocol_header)
        endif()
    endforeach()
endfunction()
