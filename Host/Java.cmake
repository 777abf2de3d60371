find_package(Java 17 REQUIRED COMPONENTS Development)
include(UseJava)

# Joining strings inline spares the JVM from generating code for it at start-up.
set(CMAKE_JAVA_COMPILE_FLAGS -encoding UTF-8 -Xlint:all -XDstringConcat=inline)
if(WERROR)
    list(APPEND CMAKE_JAVA_COMPILE_FLAGS -Werror)
endif()

# The host does little, so the JVM is kept small and quick to start. -Xrs leaves SIGTERM, Ctrl-C and the closing of the
# terminal to the game, which then closes as it does for its window's button; the main thread runs the game and gets a
# native thread's stack.
set(JVM_OPTIONS -XX:+UseSerialGC -Xms4m -Xmx64m -XX:TieredStopAtLevel=1 -XX:-UsePerfData -Xrs -Xss8m)

# Builds lib/NAME.jar from the Java sources under `folder`. Further arguments name the jar targets that it uses.
function(add_java_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.java)
    add_jar(${name} SOURCES ${sources} INCLUDE_JARS ${ARGN} OUTPUT_DIR ${CMAKE_LIBRARY_OUTPUT_DIRECTORY})
endfunction()
