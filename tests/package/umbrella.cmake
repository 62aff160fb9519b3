# Fails unless vexa/vexa.h includes every header of the two libraries that is installed under INCLUDE_DIR.

file(READ ${INCLUDE_DIR}/vexa/vexa.h umbrella)
file(GLOB_RECURSE headers RELATIVE ${INCLUDE_DIR} ${INCLUDE_DIR}/qaz/*.h ${INCLUDE_DIR}/vexa/*.h)
list(REMOVE_ITEM headers vexa/vexa.h)

foreach(header IN LISTS headers)
  string(FIND "${umbrella}" "#include \"${header}\"" position)
  if(position EQUAL -1)
    message(SEND_ERROR "vexa/vexa.h does not include ${header}")
  endif()
endforeach()
