# Sanitizers apply to the project's own code only (kit_apply_sanitizers is
# called per target on our sources); JUCE's module sources stay
# uninstrumented, which keeps the sanitized build fast and free of reports
# from third-party code we do not own.
function(kit_apply_sanitizers target)
    if(KIT_SANITIZE)
        string(REPLACE "," ";" _list "${KIT_SANITIZE}")
        foreach(_s IN LISTS _list)
            target_compile_options(${target} PRIVATE -fsanitize=${_s} -fno-omit-frame-pointer -fno-sanitize-recover=all)
            # Public, so whatever links an instrumented library links the runtime too.
            target_link_options(${target} PUBLIC -fsanitize=${_s})
        endforeach()
    endif()
endfunction()
