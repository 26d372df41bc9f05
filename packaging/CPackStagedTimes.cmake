# Run by cpack on the installed files before it packs them: every file and folder gets the
# time SOURCE_DATE_EPOCH names, whatever times the checkout gave the sources.
if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "" AND EXISTS "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
  execute_process(COMMAND find "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" -exec touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" {} +)
endif()
