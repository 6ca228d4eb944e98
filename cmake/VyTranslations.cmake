# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

# Translating an application with gettext the way VyPrefPanes translates itself.
#
#   vy_add_translations(<target> DOMAIN <domain> PO_DIR <dir>
#                       [TIPS <tips files...>] [INSTALL_DESTINATION <dir>])
#
# - compiles every <dir>/<lang>.po into <build>/locale/<lang>/LC_MESSAGES/<domain>.mo
#   whenever it changes, before <target> is built, so the program runs translated from
#   the build tree;
# - installs them under INSTALL_DESTINATION (default: ${CMAKE_INSTALL_LOCALEDIR}, i.e.
#   share/locale) as <lang>/LC_MESSAGES/<domain>.mo;
# - has uic translate the target's Designer forms through vyi18nui() (AUTOUIC_OPTIONS);
# - adds the target <target>_pot, which extracts the translatable texts into
#   <dir>/<domain>.pot: those of the C++ sources of <target> (vyi18n, vyi18nc:1c,2,
#   vyi18np:1,2, vyi18ncp:1c,2,3, vyi18nd:2, vyi18ndc:2c,3, vyi18ndp:2,3, vyi18ndcp:2c,3,4,
#   VY_I18N_NOOP, VY_I18NC_NOOP:1c,2; comments starting with "i18n" go to the
#   translators), the <string> texts of its .ui sources and the tips of the TIPS files,
#   with references relative to the project's source folder;
# - compiles a small source into <target> that, before main() runs, makes <domain> the
#   application's domain (VyLocalizedString::setApplicationDomain) and binds it to the
#   catalogs of the build tree when the program runs from there, otherwise to those
#   installed relative to the program (<prefix>/bin -> <prefix>/share/locale), or at
#   the configured install folder.
#
# VY_INSTALL_TRANSLATIONS OFF (ON unless set) leaves out the installation of the catalogs,
# for programs that are never installed.
#
# Needs GNU gettext (msgfmt, and xgettext for <target>_pot), looked up on the
# first call only, so applications that do not translate never need it.

include_guard(GLOBAL)
include(GNUInstallDirs)

set(_vy_translations_dir "${CMAKE_CURRENT_LIST_DIR}")

# The xgettext command line that extracts our keywords from C++ sources. Texts with "%1"
# are "qt-format", whose placeholders msgfmt --check compares with the translation's; not
# so the plural texts, whose singular may leave out the number ("One file").
set(VY_XGETTEXT_OPTIONS --from-code=UTF-8 -C --qt -k
    -kvyi18n -kvyi18nc:1c,2 -kvyi18np:1,2 -kvyi18ncp:1c,2,3
    -kvyi18nd:2 -kvyi18ndc:2c,3 -kvyi18ndp:2,3 -kvyi18ndcp:2c,3,4
    --flag=vyi18np:1:no-qt-format --flag=vyi18ncp:2:no-qt-format
    --flag=vyi18ndp:2:no-qt-format --flag=vyi18ndcp:3:no-qt-format
    -kVY_I18N_NOOP -kVY_I18NC_NOOP:1c,2 --add-comments=i18n)

# vy_find_gettext(<who>)
# Looks up msgfmt (required: GETTEXT_MSGFMT_EXECUTABLE) and xgettext; <who> names the
# caller in the error.
function(vy_find_gettext who)
    find_package(Gettext QUIET)
    find_program(VY_XGETTEXT_EXECUTABLE xgettext)
    if(NOT GETTEXT_MSGFMT_EXECUTABLE)
        message(FATAL_ERROR "${who} needs GNU gettext's msgfmt, which was not found: install gettext "
            "(Debian: apt install gettext) or point GETTEXT_MSGFMT_EXECUTABLE at it.")
    endif()
endfunction()

# vy_compile_catalogs(<out-var> DOMAIN <domain> OUTPUT_DIR <dir> INSTALL_DESTINATION <dir>
#                     PO_FILES <files...>)
# Rules compiling each <lang>.po into <OUTPUT_DIR>/<lang>/LC_MESSAGES/<domain>.mo (checked
# with msgfmt --check), and installing it; the list of .mo files goes to <out-var>.
function(vy_compile_catalogs out)
    cmake_parse_arguments(ARG "" "DOMAIN;OUTPUT_DIR;INSTALL_DESTINATION" "PO_FILES" ${ARGN})
    set(mo_files)
    foreach(po ${ARG_PO_FILES})
        get_filename_component(lang "${po}" NAME_WE)
        set(mo "${ARG_OUTPUT_DIR}/${lang}/LC_MESSAGES/${ARG_DOMAIN}.mo")
        add_custom_command(OUTPUT "${mo}"
            COMMAND ${CMAKE_COMMAND} -E make_directory "${ARG_OUTPUT_DIR}/${lang}/LC_MESSAGES"
            COMMAND ${GETTEXT_MSGFMT_EXECUTABLE} --check -o "${mo}" "${po}"
            DEPENDS "${po}" VERBATIM)
        list(APPEND mo_files "${mo}")
        if(NOT DEFINED VY_INSTALL_TRANSLATIONS OR VY_INSTALL_TRANSLATIONS)
            install(FILES "${mo}" DESTINATION "${ARG_INSTALL_DESTINATION}/${lang}/LC_MESSAGES")
        endif()
    endforeach()
    set(${out} ${mo_files} PARENT_SCOPE)
endfunction()

# The rule writing <target>_pot's template; see VyExtractMessages.cmake.
function(_vy_add_pot_target target domain po_dir tips)
    if(NOT VY_XGETTEXT_EXECUTABLE)
        message(WARNING "vy_add_translations(${target}): xgettext not found, no ${target}_pot target")
        return()
    endif()
    # Every source of the target, also those added after this call.
    set(sources_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_pot_sources.txt")
    file(GENERATE OUTPUT "${sources_file}"
        CONTENT "$<JOIN:$<TARGET_PROPERTY:${target},SOURCES>,\n>\n")
    set(tip_files)
    foreach(tip ${tips})
        get_filename_component(path "${tip}" ABSOLUTE)
        list(APPEND tip_files "${path}")
    endforeach()
    get_target_property(source_dir ${target} SOURCE_DIR)
    add_custom_target(${target}_pot
        COMMAND ${CMAKE_COMMAND}
            "-DXGETTEXT=${VY_XGETTEXT_EXECUTABLE}"
            "-DEXTRACTOR=$<TARGET_FILE:VyPrefPanes::vyextractmessages>"
            "-DOPTIONS=${VY_XGETTEXT_OPTIONS}" "-DPACKAGE=${PROJECT_NAME}"
            "-DBASE_DIR=${PROJECT_SOURCE_DIR}" "-DBINARY_DIR=${PROJECT_BINARY_DIR}" "-DSOURCE_DIR=${source_dir}" "-DSOURCES_FILE=${sources_file}"
            "-DTIPS=${tip_files}" "-DOUTPUT=${po_dir}/${domain}.pot"
            "-DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/${target}_pot"
            -P "${_vy_translations_dir}/VyExtractMessages.cmake"
        COMMENT "Updating ${domain}.pot" VERBATIM)
endfunction()

function(vy_add_translations target)
    cmake_parse_arguments(ARG "" "DOMAIN;PO_DIR;INSTALL_DESTINATION" "TIPS" ${ARGN})
    if(NOT TARGET ${target} OR NOT ARG_DOMAIN OR NOT ARG_PO_DIR)
        message(FATAL_ERROR "vy_add_translations(<target> DOMAIN <domain> PO_DIR <dir>): missing argument")
    endif()
    vy_find_gettext("vy_add_translations(${target})")
    if(NOT ARG_INSTALL_DESTINATION)
        set(ARG_INSTALL_DESTINATION "${CMAKE_INSTALL_LOCALEDIR}")
    endif()
    get_filename_component(po_dir "${ARG_PO_DIR}" ABSOLUTE)
    set(build_localedir "${CMAKE_CURRENT_BINARY_DIR}/locale")

    file(GLOB po_files CONFIGURE_DEPENDS "${po_dir}/*.po")
    vy_compile_catalogs(mo_files DOMAIN ${ARG_DOMAIN} OUTPUT_DIR "${build_localedir}"
        INSTALL_DESTINATION "${ARG_INSTALL_DESTINATION}" PO_FILES ${po_files})
    add_custom_target(${target}_translations ALL DEPENDS ${mo_files})
    add_dependencies(${target} ${target}_translations)

    # uic writes vyi18nui("text", "disambiguation") for every translatable <string>.
    set_property(TARGET ${target} APPEND PROPERTY AUTOUIC_OPTIONS --tr vyi18nui --include vyi18n.h)
    _vy_add_pot_target(${target} ${ARG_DOMAIN} "${po_dir}" "${ARG_TIPS}")

    if(IS_ABSOLUTE "${ARG_INSTALL_DESTINATION}")
        set(install_localedir "${ARG_INSTALL_DESTINATION}")
    else()
        set(install_localedir "${CMAKE_INSTALL_PREFIX}/${ARG_INSTALL_DESTINATION}")
    endif()
    file(RELATIVE_PATH localedir_from_bindir "${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}" "${install_localedir}")
    set(VY_DOMAIN "${ARG_DOMAIN}")
    set(VY_BUILD_LOCALEDIR "${build_localedir}")
    set(VY_INSTALL_LOCALEDIR "${install_localedir}")
    set(VY_LOCALEDIR_FROM_BINDIR "${localedir_from_bindir}")
    set(binder "${CMAKE_CURRENT_BINARY_DIR}/${target}_bindtranslations.cpp")
    configure_file("${_vy_translations_dir}/VyBindTranslations.cpp.in" "${binder}.in" @ONLY)
    file(GENERATE OUTPUT "${binder}" INPUT "${binder}.in")
    target_sources(${target} PRIVATE "${binder}")
endfunction()
