# Checks the updater's build settings; included by CMakeLists.txt, and runnable alone for the tests:
#   cmake -DOSTREL_UPDATE_BASE_URLS=… -P UpdateSettings.cmake
# A wrong address, limit or key is a fault of the build: refuse it here rather than ship an updater
# that cannot work. Plain http is for a test server on this machine only: anything on the way could
# swap the release documents and links.
foreach(base IN LISTS OSTREL_UPDATE_BASE_URLS)
    if(NOT base MATCHES "^https://[^ /]+(/[^ ]*[^/ ])?$"
       AND NOT base MATCHES "^http://(127\\.0\\.0\\.1|localhost|\\[::1\\])(:[0-9]+)?(/[^ ]*[^/ ])?$")
        message(FATAL_ERROR "OSTREL_UPDATE_BASE_URLS: \"${base}\" is not an https base URL without a trailing slash (http only on loopback)")
    endif()
endforeach()
foreach(limit IN ITEMS OSTREL_UPDATE_MAX_DOWNLOAD_BYTES OSTREL_UPDATE_MAX_DOCUMENT_BYTES OSTREL_UPDATE_MAX_UNPACKED_BYTES
              OSTREL_UPDATE_MAX_UNPACKED_ENTRIES OSTREL_UPDATE_MAX_DOWNLOAD_SECONDS)
    if(DEFINED ${limit} AND NOT ${limit} MATCHES "^[1-9][0-9]*$")
        message(FATAL_ERROR "${limit} must be a positive whole number")
    endif()
endforeach()
if(NOT "${OSTREL_UPDATE_PUBLIC_KEY}" STREQUAL "" AND NOT "${OSTREL_UPDATE_PUBLIC_KEY}" MATCHES "^[0-9a-fA-F]+$")
    message(FATAL_ERROR "OSTREL_UPDATE_PUBLIC_KEY must be empty or 64 hex digits")
endif()
string(LENGTH "${OSTREL_UPDATE_PUBLIC_KEY}" key_length)
if(NOT key_length EQUAL 0 AND NOT key_length EQUAL 64)
    message(FATAL_ERROR "OSTREL_UPDATE_PUBLIC_KEY must be empty or 64 hex digits")
endif()
